// tramelle: the editor. A splash window stays up while the main window is built.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/messagebox.h"
#include "platform/paths.h"
#include "preview/preview.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "wizards/wizards.h"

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
    preview::install(window);
    wizards::install(window);
    window.setWindowState(Qt::WindowMaximized);
    delete splash;
    window.show();
    // The screenshot script opens a dialog over the window this way; users never set this.
    const QString dialog = qEnvironmentVariable("TRAMELLE_SCREENSHOT_DIALOG");
    if (!dialog.isEmpty()) {
        QTimer::singleShot(1500, &window, [&window, dialog] {
            if (dialog == QLatin1String("menu")) {
                QMenu* page = window.menu(shell::MenuId::Page);
                page->popup(window.menuBar()->mapToGlobal(
                    window.menuBar()->actionGeometry(page->menuAction()).bottomLeft()));
                return;
            }
            window
                .command(dialog == QLatin1String("remplacer") ? QStringLiteral("editReplace")
                                                              : QStringLiteral("editFind"))
                ->trigger();
        });
    }
    return app.exec();
}
