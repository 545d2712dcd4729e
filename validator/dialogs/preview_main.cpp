// Shows one of the validator's dialogs on a chosen tab and leaves it open, so that a script can
// take a picture of it: tramellehtml-dialogs-preview options|editor TAB [CONFIGURATION]
// With "editor", "analyze" as TAB shows the first box of the Tag Names page's Analyze button.
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "platform/messagebox.h"
#include "validator/dialogs/configeditor.h"
#include "validator/dialogs/optionsdialog.h"

using namespace validator;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s options|editor TAB [CONFIGURATION]\n", argv[0]);
        return 2;
    }
    platform::setBoxPolicy({.frenchButtons = false, .printWhenNoScreen = true});
    Options options;
    options.load();
    CfgStore store;
    if (args.size() > 3 && store.loadFile(args[3]) != CfgLoadStatus::Loaded)
        store.resetToBuiltins();

    const bool analyze = args[2] == QLatin1String("analyze");
    const int tab = analyze ? 0 : args[2].toInt();
    QDialog* dialog = nullptr;
    if (args[1] == QLatin1String("options"))
        dialog = new dialogs::OptionsDialog(options, store, QString());
    else
        dialog = new dialogs::ConfigurationEditor(store, options, QString());
    dialog->findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentIndex(tab);
    dialog->show();
    if (analyze)
        QTimer::singleShot(300, dialog, [dialog] {
            dialog->findChild<QTabWidget*>(QStringLiteral("tabs"))
                ->widget(0)
                ->findChild<QPushButton*>(QStringLiteral("analyze"))
                ->click();
        });
    return app.exec();
}
