// Drives the editor as a user would, for the screenshot scripts: opens a page, then after a
// moment shows a view, pops a menu or runs a command, and once the command's dialog is up brings
// one of its tabs to the front and fills in a few values, so that the picture shows it at work.
// The program stays until it is ended.
//
//   tramelle-screens [PAGE] [--view apercu|site] [--menu OBJECTNAME] [--command OBJECTNAME]
//                    [--tab TEXT] [--first-finding] [--click OBJECTNAME]
//
// --click presses a button of the command's dialog, for the dialogs that open from another one.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "platform/qttranslations.h"
#include "installfeatures.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "shell/mainwindow.h"

namespace {

struct Request {
    QString page;
    QString view;
    QString menu;
    QString command;
    QString tab;
    QString click;
    bool firstFinding = false;
};

Request parse(const QStringList& args) {
    Request r;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString value = args.value(i + 1);
        if (a == QLatin1String("--view"))
            r.view = value, ++i;
        else if (a == QLatin1String("--menu"))
            r.menu = value, ++i;
        else if (a == QLatin1String("--command"))
            r.command = value, ++i;
        else if (a == QLatin1String("--tab"))
            r.tab = value, ++i;
        else if (a == QLatin1String("--click"))
            r.click = value, ++i;
        else if (a == QLatin1String("--first-finding"))
            r.firstFinding = true;
        else
            r.page = a;
    }
    return r;
}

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
    for (auto* tabs : dialog->findChildren<QTabWidget*>())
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
    if (auto* fonts = dialog->findChild<QListWidget*>(QStringLiteral("fontList")); fonts && fonts->count() > 0)
        fonts->setCurrentRow(0);
}

void act(shell::MainWindow& window, const Request& r) {
    if (r.view == QLatin1String("apercu"))
        window.host().showView(shell::View::Preview);
    else if (r.view == QLatin1String("site"))
        window.host().showView(shell::View::Site);
    if (!r.menu.isEmpty())
        if (auto* menu = window.findChild<QMenu*>(r.menu))
            menu->popup(window.menuBar()->mapToGlobal(
                window.menuBar()->actionGeometry(menu->menuAction()).bottomLeft()));
    if (r.command.isEmpty())
        return;
    whenDialogUp([tab = r.tab, click = r.click](QWidget* dialog) {
        showTab(dialog, tab);
        fillIn(dialog);
        dialog->activateWindow();
        if (auto* button = click.isEmpty() ? nullptr : dialog->findChild<QAbstractButton*>(click))
            QTimer::singleShot(0, button, &QAbstractButton::click);
    });
    if (QAction* action = window.command(r.command))
        action->trigger();
    if (r.firstFinding)
        if (auto* results = window.findChild<QDockWidget*>(QStringLiteral("checkResultsWindow")))
            if (auto* list = results->findChild<QTreeWidget*>(); list && list->topLevelItemCount() > 0)
                list->setCurrentItem(list->topLevelItem(0));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramelle"));
    platform::installFrenchQtTexts();  // the pictures show the dialogs as users see them
    platform::setBoxPolicy({.frenchButtons = true, .printWhenNoScreen = false});
    platform::seedProgramFolder();
    const Request request = parse(QApplication::arguments());

    shell::MainWindow window(request.page.isEmpty() ? QStringList() : QStringList{request.page});
    editor::installFeatures(window);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    QTimer::singleShot(1000, &window, [&window, request] { act(window, request); });
    return app.exec();
}
