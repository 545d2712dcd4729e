// Opens one wizard over the editor's main window, as a user would, for scripts/screenshots-wizards:
//   wizard_screens PAGE COMMAND [TAB]
// PAGE is opened, COMMAND (a command's object name) is run, and once its dialog is up the tab
// whose text is TAB is brought to the front; a few values are filled in so that the picture
// shows the dialog at work. The program stays until it is ended.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

#include "platform/messagebox.h"
#include "platform/paths.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"
#include "wizards/wizards.h"

namespace {

void whenDialogUp(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            timer->stop();
            act(dialog);
        }
    });
    timer->start();
}

void showTab(QWidget* dialog, const QString& text) {
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabs"));
    if (!tabs)
        return;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == text)
            tabs->setCurrentIndex(i);
}

// A few values typed in, as in the middle of a real use.
void fillIn(QWidget* dialog) {
    if (auto* link = dialog->findChild<QComboBox*>(QStringLiteral("linkCombo")))
        link->setEditText(QStringLiteral("pages/potager.htm"));
    if (auto* anchor = dialog->findChild<QLineEdit*>(QStringLiteral("anchorNameEdit"))) {
        anchor->setText(QStringLiteral("haut"));
        if (auto* lines = dialog->findChild<QListWidget*>(QStringLiteral("lineList")))
            lines->setCurrentRow(qMin(8, lines->count() - 1));
    }
    if (auto* fonts = dialog->findChild<QListWidget*>(QStringLiteral("fontList"));
        fonts && fonts->count() > 0)
        fonts->setCurrentRow(0);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramelle"));
    platform::setBoxPolicy({.frenchButtons = true, .printWhenNoScreen = false});
    platform::seedProgramFolder();
    const QStringList args = QApplication::arguments();
    if (args.size() < 3)
        return 2;

    shell::MainWindow window({args[1]});
    wizards::install(window);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    const QString command = args[2];
    const QString tab = args.value(3);
    QTimer::singleShot(1000, &window, [&window, command, tab] {
        whenDialogUp([tab](QWidget* dialog) {
            showTab(dialog, tab);
            fillIn(dialog);
            dialog->activateWindow();
        });
        if (QAction* action = window.command(command))
            action->trigger();
    });
    return app.exec();
}
