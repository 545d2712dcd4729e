// Pictures of the components' dialogs for their help pages and for looking at every page of every
// wizard: the real window (offscreen or under Xvfb) on a page, each dialog run by its command, each
// page of a wizard shown in turn and grabbed. Not a test: run it by hand.
//
//   components_screens OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "editorwindow.h"
#include "platform/paths.h"
#include "shell/documents.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

namespace {

// Absolute output folder ending in a slash, set in main before any save, so save can append a file
// name directly.
QString output;

void save(QWidget* widget, const QString& name) {
    QTest::qWait(300);  // let the embedded browser and the lists paint
    widget->grab().save(output + name + QStringLiteral(".png"));
    // Each written path is logged, so a run by hand shows what it produced.
    qInfo("%s", qPrintable(output + name + QStringLiteral(".png")));
}

void click(QWidget* dialog, const char* name) {
    // A button that is not found is ignored, and the dialog is left as it is.
    if (auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name)))
        button->click();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: components_screens OUTPUT_FOLDER");
        return 2;
    }
    output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    // Creates every missing parent folder of the output.
    QDir().mkpath(output);

    test_support::EditorWindow env(test_support::Sandbox::Seed::ProgramFolder);
    env.sandbox.setSetting(QStringLiteral("options"), QStringLiteral("nav_interne"), QStringLiteral("2"));
    shell::MainWindow* window = env.start();
    if (!window)
        return 1;
    window->resize(1000, 700);
    const QString page = env.sandbox.write(
        QStringLiteral("site/jardin.htm"),
        QStringLiteral(
            "<html>\r\n<head>\r\n<title>Les saisons au jardin</title>\r\n</head>\r\n<body "
            "bgcolor=\"#FFFFCC\">\r\n<h1>Les saisons</h1>\r\n<p>Février : les semis sous abri.</p>\r\n"
            "</body>\r\n</html>\r\n")
            .toUtf8());
    window->documents().openFile(page);

    // The handler is queued before the command is triggered, because the dialog opens from within
    // the command and the handler must already be waiting for it. It grabs six pages, pressing
    // Next after each, then cancels.
    env.modals.onNext(QStringLiteral("TForm41"), [](QWidget* wizard) {
        for (int step = 1; step <= 6; ++step) {
            save(wizard, QStringLiteral("feuilles_de_style_%1").arg(step));
            click(wizard, "nextButton");
        }
        click(wizard, "cancelButton");
    });
    window->command("pageStylesheet")->trigger();

    env.modals.onNext(QStringLiteral("TForm42"), [](QWidget* dialog) {
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("referenceTree"));
        // Selects the TABLE item, searched through every level of the tree, so the grab shows that
        // tag's reference.
        tree->setCurrentItem(
            tree->findItems(QStringLiteral("TABLE"), Qt::MatchExactly | Qt::MatchRecursive).first());
        save(dialog, QStringLiteral("reference_html"));
        click(dialog, "closeButton");
    });
    window->command("toolsHierarchicalReference")->trigger();

    // The interactive reference is a dock, not a modal dialog, so no handler is queued; it is
    // found and filled in directly once the command has run.
    window->command("toolsInteractiveReference")->trigger();
    auto* dock = window->findChild<QDockWidget*>(QStringLiteral("interactiveReferenceWindow"));
    auto* input = dock->findChild<QLineEdit*>(QStringLiteral("tagInput"));
    input->setText(QStringLiteral("img"));
    QTest::keyClick(input, Qt::Key_Return);
    dock->resize(560, 170);
    save(dock, QStringLiteral("reference_interactive"));

    env.modals.onNext(QStringLiteral("TForm50"), [](QWidget* wizard) {
        // Add is pressed before the first grab. The last grab reuses the name effets_de_texte_3,
        // so the picture taken 1.5 seconds after the third Next replaces the one from the loop's
        // third step.
        click(wizard, "addButton");
        for (int step = 1; step <= 3; ++step) {
            save(wizard, QStringLiteral("effets_de_texte_%1").arg(step));
            click(wizard, "nextButton");
        }
        QTest::qWait(1500);  // the banner under way
        save(wizard, QStringLiteral("effets_de_texte_3"));
        click(wizard, "cancelButton");
    });
    window->command("pageJavaEffects")->trigger();

    // Handlers nest: each is queued inside its parent dialog's handler just before the click that
    // opens the child. This gives the assistant, then the component manager, then the component
    // dialog, each closed before its parent goes on.
    env.modals.onNext(QStringLiteral("TForm48"), [&env](QWidget* assistant) {
        save(assistant, QStringLiteral("assistant_javascript"));
        env.modals.onNext(QStringLiteral("TForm43"), [&env](QWidget* manager) {
            auto* list = manager->findChild<QListWidget*>(QStringLiteral("componentList"));
            // Row 1 is the list's second component.
            list->setCurrentRow(1);
            save(manager, QStringLiteral("gestion_composants"));
            env.modals.onNext(QStringLiteral("TForm25"), [](QWidget* dialog) {
                save(dialog, QStringLiteral("composant_javascript"));
                click(dialog, "cancelButton");
            });
            click(manager, "editButton");
            click(manager, "closeButton");
        });
        click(assistant, "manageButton");
        click(assistant, "cancelButton");
    });
    window->command("pageJavascript")->trigger();
    // main ends once the last command returns, and the application's event loop is never started.
    return 0;
}
