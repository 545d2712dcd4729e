// tramelle: the editor. A splash window stays up while the main window is built.
#include <QApplication>

#include "installfeatures.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/qttranslations.h"
#include "preview/viewer.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    // Before the application exists: the web engine reads its start options once.
    preview::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramelle"));
    // Lets the desktop match the window with the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("tramelle"));
    // A French program: Qt's own dialogs and menus speak French whatever the desktop's language.
    platform::installFrenchQtTexts();
    platform::setBoxPolicy({.frenchButtons = true, .printWhenNoScreen = false});
    platform::seedProgramFolder();

    auto* splash = new shell::SplashWindow;
    splash->show();
    QApplication::processEvents();

    shell::MainWindow window(QApplication::arguments().mid(1));
    editor::installFeatures(window);
    window.setWindowState(Qt::WindowMaximized);
    delete splash;
    window.show();
    return app.exec();
}
