/*
 * Checks whether the user's first UI language is French and installs Qt's and QScintilla's French
 * catalogues from Qt's translations folder into the running application.
 */
#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool desktopSpeaksFrench() {
    const QStringList languages = QLocale::system().uiLanguages();
    // Only the first preferred language decides.
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::French;
}

QStringList installFrenchQtTexts() {
    QStringList loaded;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return loaded;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase_fr", "qscintilla_fr"}) {
        // A translator that loads and installs is kept, owned by the application. A failed one is
        // deleted at once.
        auto* translator = new QTranslator(application);
        if (translator->load(QString::fromLatin1(name), folder) && QCoreApplication::installTranslator(translator))
            loaded << QString::fromLatin1(name);
        else
            delete translator;
    }
    return loaded;
}

}  // namespace platform
