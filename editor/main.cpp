// tramelle: the editor. A splash window stays up while the main window is built.
#include <QAction>
#include <QApplication>
#include <QTimer>

#include "platform/messagebox.h"
#include "platform/paths.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramelle"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tramelle"));
    platform::setBoxPolicy({.frenchButtons = true, .printWhenNoScreen = false});
    platform::seedProgramFolder();

    auto* splash = new shell::SplashWindow;
    splash->show();
    QApplication::processEvents();

    shell::MainWindow window(QApplication::arguments().mid(1));
    window.setWindowState(Qt::WindowMaximized);
    delete splash;
    window.show();
    // The screenshot script opens a dialog over the window this way; users never set this.
    const QString dialog = qEnvironmentVariable("TRAMELLE_SCREENSHOT_DIALOG");
    if (!dialog.isEmpty()) {
        QTimer::singleShot(1500, &window, [&window, dialog] {
            window.command(dialog == QLatin1String("remplacer") ? QStringLiteral("editReplace")
                                                                : QStringLiteral("editFind"))
                ->trigger();
        });
    }
    return app.exec();
}
