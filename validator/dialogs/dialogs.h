#pragma once
// The validator's two dialogs, opened by its command-line switches: the options dialog ("-1")
// and the HTML Configuration editor ("-2"). Each runs modal and returns when it is closed; the
// process ends after it. Both need a QApplication.
#include <QString>
#include <functional>

#include "validator/core/cfgstore.h"
#include "validator/core/options.h"

class QWidget;

namespace validator::dialogs {

// What the program tells the dialogs about where they run.
struct DialogEnvironment {
    QWidget* parent = nullptr;
    // The folder that was current when the program started; relative configuration paths are
    // taken from it. Empty: the current folder.
    QString startFolder;
    // Whether another instance of the validator is running, and how to bring it forward. Without
    // them no instance check is made.
    std::function<bool()> anotherInstanceRunning;
    std::function<void()> bringOtherInstanceForward;
    // The configuration editor first loads the default configuration; a program that has loaded
    // it already clears this.
    bool loadDefaultConfiguration = true;
};

// The options dialog on the given options: OK and Save write them to the registry. A default
// configuration file changed in the dialog may be loaded into store on OK. Returns false only
// when the dialog could not be opened (the box says so); the user's choice is no failure.
bool runOptionsDialog(Options& options, CfgStore& store, const DialogEnvironment& environment = {});

// Loads the default configuration into store (with the repair offer when it is missing, unless
// the environment says it is loaded already), runs
// the HTML Configuration editor on it and, once the editor is closed, saves a changed
// configuration to the file it came from. Returns false only when the dialog could not be opened.
bool runConfigurationEditor(CfgStore& store, Options& options, const DialogEnvironment& environment = {});

}  // namespace validator::dialogs
