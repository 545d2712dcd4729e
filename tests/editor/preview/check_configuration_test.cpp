// The shipped HTML Configuration agrees with the editor: pages made of everything the new-page,
// page-properties and link wizards write are checked by the real validator, in French, with the
// configuration file and registry values the editor gives it, and no error is found.
#include <QDate>
#include <QLocale>

#include "preview/checkresults.h"
#include <QtTest>

#include "editorwindow.h"
#include "validatorcheck.h"
#include "platform/paths.h"
#include "preview/preview.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/mainwindow.h"
#include "shell/channellistener.h"
#include "shell/pagetext.h"
#include "shell/startup.h"
#include "wizards/linkmarkup.h"
#include "wizards/pagemarkup.h"

using namespace wizards;

namespace {

// Every value the page-properties dialog can give, none left at its default. Accented letters are
// typed as entities, as the editor's conversion writes them: the configuration counts a raw
// 8-bit character as an error.
PageProperties everyProperty() {
    PageProperties page;
    page.title = "Le jardin de Lucie";
    page.email = "lucie@exemple.fr";
    page.baseAddress = "http://www.exemple.fr/jardin/";
    page.backgroundPicture = "images/fond.gif";
    page.noBackground = false;
    page.fixedBackground = true;
    const QColor colours[] = {QColor(0xFF, 0xF8, 0xE7), QColor(0x33, 0x33, 0x33), QColor(0x00, 0x66, 0x00),
                              QColor(0xCC, 0x00, 0x00), QColor(0x66, 0x00, 0x66)};
    for (int i = 0; i < kPageColourCount; ++i) page.colours[size_t(i)] = {colours[i], true};
    page.fontFace = "Verdana, Arial";
    page.fontSize = 4;
    page.fontSizeChosen = true;
    page.description = "Les fleurs et le potager de Lucie, saison apr&egrave;s saison";
    page.keywords = "jardin, fleurs, potager, &eacute;t&eacute;";
    page.redirection = true;
    page.redirectionAddress = "accueil.htm";
    page.redirectionDelay = 5;
    return page;
}

// Every link the two link wizards write: each protocol, each frame target, a file, and an anchor
// placed around a line of text with its link.
QStringList everyLink() {
    QStringList lines;
    const QStringList targets = {"", "_self", "_blank", "_top", "principal"};
    for (const QString& prefix : linkPrefixes())
        for (const QString& target : targets)
            lines << externalLinkOpening(withLinkPrefix("www.exemple.fr/semis.htm", prefix),
                                         targetAttribute(target)) +
                         "Les semis" + kLinkClosing + "<br>";
    lines << externalLinkOpening("pages/r%C3%A9colte.htm", QString()) + "La r&eacute;colte" + kLinkClosing +
                 "<br>";
    lines << internalLinkOpening("haut") + "Haut de la page" + kLinkClosing;
    lines << anchorOpeningLine("haut") << "Au fil des saisons" << kLinkClosing;
    return lines;
}

QString today() {
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// A new page with lines put where the skeleton leaves its first empty line.
QString newPageWith(const PageProperties& properties, const QStringList& bodyLines) {
    QStringList lines = newPageLines(properties, today());
    lines.insert(lines.indexOf(QString()), bodyLines.join("\r\n"));
    return lines.join("\r\n") + "\r\n";
}

}  // namespace

class ConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theCheckSpeaksFrenchAndFindsFaults();
    void wizardPagesHaveNoError_data();
    void wizardPagesHaveNoError();

private:
    // Checks a page written as the editor writes new pages; returns the results file's text.
    QString check(const QString& name, const QString& text);
    static QStringList errorsIn(const QString& results);

    std::unique_ptr<test_support::EditorWindow> env;
    preview::PreviewFeatures* features() const {
        return env->window()->host().findChild<preview::PreviewFeatures*>();
    }
    std::unique_ptr<test_support::ValidatorCheck> validator;
};

void ConfigurationTest::init() {
    env = std::make_unique<test_support::EditorWindow>();
    validator = std::make_unique<test_support::ValidatorCheck>(env->sandbox);
}

void ConfigurationTest::cleanup() {
    validator.reset();
    env.reset();
}

QString ConfigurationTest::check(const QString& name, const QString& text) {
    return validator->check(name, text);
}

QStringList ConfigurationTest::errorsIn(const QString& results) {
    return test_support::ValidatorCheck::errorsIn(results);
}

void ConfigurationTest::theCheckSpeaksFrenchAndFindsFaults() {
    // Without this, a configuration that failed to load would pass every page below.
    const QString results =
        check("faute.htm", "<html>\r\n<body>\r\n<p align=\"middle\">x</p>\r\n</body>\r\n</html>\r\n");
    QVERIFY2(results.contains("ENDOFFILE=YES"), qPrintable(results));
    const QStringList errors = errorsIn(results);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("a une valeur invalide \"middle\""), qPrintable(errors.first()));
}

void ConfigurationTest::wizardPagesHaveNoError_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("skeleton alone") << newPageWith(PageProperties(), {});
    QTest::newRow("every property and every link") << newPageWith(everyProperty(), everyLink());
    PageProperties sizeOnly;
    sizeOnly.fontSize = 2;
    sizeOnly.fontSizeChosen = true;
    QTest::newRow("font size alone") << newPageWith(sizeOnly, everyLink());
    // The properties command on a page that has none of them.
    const QString bare = "<html>\r\n<head>\r\n</head>\r\n<body>\r\n<p>Bonjour</p>\r\n</body>\r\n</html>\r\n";
    QTest::newRow("properties written into a page")
        << applyEdits(bare, rewritePageProperties(bare, everyProperty(), 0).edits);
}

void ConfigurationTest::wizardPagesHaveNoError() {
    QFETCH(QString, page);
    const QString results = check("page.htm", page);
    QVERIFY2(results.contains("ENDOFFILE=YES"), qPrintable(results));
    const QStringList errors = errorsIn(results);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n') + "\n\n" + page));
}

QTEST_MAIN(ConfigurationTest)
#include "check_configuration_test.moc"
