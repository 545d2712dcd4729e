/*
 * Opens the options dialog and the HTML Configuration editor for the program. Both entry points
 * first let another running instance take over, then make sure a widget QApplication exists. Only
 * then do they run their dialog modally. The editor path may first load the default configuration,
 * with hooks that repair a missing one by writing new paths into the options and the registry.
 * After the editor is destroyed, a changed configuration is saved back.
 */
#include "validator/dialogs/dialogs.h"

#include <QApplication>

#include "platform/messagebox.h"
#include "platform/registry.h"
#include "validator/core/cfgboxes.h"
#include "validator/dialogs/configeditor.h"
#include "validator/dialogs/optionsdialog.h"

namespace validator::dialogs {

namespace {

// The dialogs need a widget application, made here when the program has none yet. Without a
// screen nobody could close a dialog, so none is opened.
bool canOpenDialog() {
    // An existing QApplication is reused; a plain QCoreApplication that is not one falls through
    // to the error box, since a second application object cannot be made.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    if (!QCoreApplication::instance() && platform::hasScreen()) {
        // Static because QApplication keeps using argc and argv for as long as it exists.
        static int argc = 1;
        static char name[] = "tramellehtml";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);  // lives until the process ends
        return true;
    }
    platform::error(QStringLiteral("Verimot: Dialog Box Error"),
                    QStringLiteral("The dialog box could not be opened."));
    return false;
}

// Another running instance is brought forward instead of opening a second dialog.
bool anotherInstanceTakesOver(const DialogEnvironment& environment) {
    // No callback, or one answering false, lets the dialog open here.
    if (!environment.anotherInstanceRunning || !environment.anotherInstanceRunning())
        return false;
    platform::showBox(
        platform::BoxKind::Information, QStringLiteral("Verimot: Instance Already Running"),
        QStringLiteral("An instance of Verimot is already running. Please close the currently running "
                       "instance and then try again. The running instance will be brought to the "
                       "foreground."),
        platform::BoxButtons::Ok, environment.parent);
    if (environment.bringOtherInstanceForward)
        environment.bringOtherInstanceForward();
    return true;
}

// The repair of a missing default configuration resets the two paths in the options and in the
// registry.
ConfigRepairHooks repairHooks(Options& options) {
    ConfigRepairHooks hooks;
    hooks.installationFolder = [] { return QString::fromStdString(installationFolder()); };
    // options is captured by reference, so the hooks must not outlive it. The options are updated
    // even if the registry write fails. The result is true only when both writes succeed, and a
    // failed first write skips the second.
    hooks.storeRepairedPaths = [&options](const QString& cfgPath, const QString& outputPath) {
        options.DefaultConfigurationFilenameV25 = cfgPath.toStdString();
        options.OutputFilename = outputPath.toStdString();
        const QString key = QString::fromLatin1(Options::kUserKey);
        return platform::Registry::write(platform::Hive::CurrentUser, key,
                                         QStringLiteral("DefaultConfigurationFilenameV25"), cfgPath) &&
               platform::Registry::write(platform::Hive::CurrentUser, key, QStringLiteral("OutputFilename"),
                                         outputPath);
    };
    return hooks;
}

}  // namespace

bool runOptionsDialog(Options& options, CfgStore& store, const DialogEnvironment& environment) {
    // Handing over to the other instance counts as success, since false is kept for a dialog that
    // could not be opened.
    if (anotherInstanceTakesOver(environment))
        return true;
    if (!canOpenDialog())
        return false;
    OptionsDialog dialog(options, store, environment.startFolder, environment.parent);
    dialog.exec();
    return true;
}

bool runConfigurationEditor(CfgStore& store, Options& options, const DialogEnvironment& environment) {
    if (anotherInstanceTakesOver(environment))
        return true;
    if (!canOpenDialog())
        return false;
    if (environment.loadDefaultConfiguration) {
        ConfigLoadRequest request;
        request.path = QString::fromStdString(options.DefaultConfigurationFilenameV25);
        request.startFolder = environment.startFolder;
        // The load's result is not checked: the editor opens whether or not the default
        // configuration loaded.
        loadConfigurationWithBoxes(store, request, repairHooks(options));
    }
    {
        // Scoped so the editor is destroyed before saveAfterClosing writes the store.
        ConfigurationEditor editor(store, options, environment.startFolder, environment.parent);
        editor.exec();
    }
    ConfigurationEditor::saveAfterClosing(store);
    return true;
}

}  // namespace validator::dialogs
