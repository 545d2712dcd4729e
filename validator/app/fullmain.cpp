// tramellehtml-full: the whole validator behind tramellehtml. tramellehtml checks a page itself when
// everything is in order and hands every other start to this program with the same arguments: the
// first start (seeding the folder, writing the option defaults), checks that need a box or write a
// log entry, the text tools, the options dialog and the configuration editor. It starts without
// any application object and without the widget libraries, which come from the gui module.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "platform/localchannel.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "validator/app/commandline.h"
#include "validator/app/dialogs.h"
#include "validator/app/editormode.h"
#include "validator/app/guiexports.h"
#include "validator/app/guimodule.h"
#include "validator/app/texttools.h"
#include "validator/core/cfgstore.h"
#include "validator/core/options.h"

namespace {

using namespace validator;

void operationFailedBox() {
    platform::error(QString::fromLatin1(kOperationFailedCaption), QString::fromLatin1(kOperationFailedText));
}

void usageBox() {
    platform::error(
        QStringLiteral("Verimot: Invalid Command Line"),
        QStringLiteral("Verimot could not determine what you want to do.\n\nVerimot may be called in the "
                       "following ways:\n\n<program name>\n to run program normally in a window\n\n"
                       "<program name> <HTML document>\n to check HTML document for errors (validate)\n\n"
                       "<program name> -L <HTML document>\n to use the lowercase tool on the HTML "
                       "document\n\n<program name> -U <HTML document>\n to use the uppercase tool on the "
                       "HTML document\n\n<program name> -S <HTML document>\n to use the strip HTML tags "
                       "tool on the HTML document\n\n<program name> -T <HTML document>\n to use the "
                       "template tool on the HTML document\n\n<program name> -C <text document>\n to use "
                       "the convert text file format tool on the text document\n\nPlease see the help file "
                       "for more detailed information."));
}

// The dialogs run one at a time: a second start brings the first forward instead.
bool anotherInstanceRuns() {
    const QString instance = QString::fromLatin1(kInstanceClass);
    if (!platform::windowExists(instance))
        return false;
    platform::information(
        QStringLiteral("Verimot: Instance Already Running"),
        QStringLiteral("An instance of Verimot is already running. Please close the currently "
                       "running instance and then try again. The running instance will be brought "
                       "to the foreground."));
    platform::sendToWindow(instance, kBringToFront, {});
    return true;
}

bool dispatch(const CommandLine& line, AppContext& app) {
    switch (line.action) {
        case Action::OptionsDialog:
            return anotherInstanceRuns() || runOptionsDialog(app.options, app.store);
        case Action::ConfigEditor:
            if (anotherInstanceRuns())
                return true;
            loadConfigurationForCheck(app);
            return runConfigurationEditor(app.options, app.store);
        case Action::Check:
            return runEditorMode(app, line.argument);
        case Action::Lowercase:
            return runTextTool(TextTool::Lowercase, line.argument, app.options);
        case Action::Uppercase:
            return runTextTool(TextTool::Uppercase, line.argument, app.options);
        case Action::StripTags:
            return runTextTool(TextTool::StripTags, line.argument, app.options);
        case Action::Template:
            return runTextTool(TextTool::Template, line.argument, app.options);
        case Action::ConvertLineEnds:
            return runTextTool(TextTool::ConvertLineEnds, line.argument, app.options);
        case Action::None:
        case Action::NotASwitch:
        case Action::Unknown:
            break;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine(joinArguments(argc, argv));
    if (line.action == Action::None) {
        const QString instance = QString::fromLatin1(kInstanceClass);
        if (platform::windowExists(instance))
            platform::sendToWindow(instance, kBringToFront, {});
        return 1;
    }
    platform::setBoxPolicy(platform::BoxPolicy{false, true});
    platform::setScreenPresenter(&showBoxThroughModule);
    // A validator started before the editor ever ran still finds its configuration: the program
    // folder is seeded (and the installation folder recorded) before the options take their
    // defaults from it. One look at the folder is all a later start pays.
    if (!QFileInfo::exists(platform::programFolder() + QStringLiteral("syntaxe")))
        platform::seedProgramFolder();
    Options options;
    options.load();
    CfgStore store;
    AppContext app{options, store, QDir::currentPath()};
    if (line.action == Action::Unknown)
        usageBox();
    else if (!dispatch(line, app))
        operationFailedBox();
    // Every file is closed and in place: ending here spares freeing the configuration entry by
    // entry, which a process started once per page would otherwise pay for at every check.
    std::fflush(nullptr);
    std::_Exit(0);
}
