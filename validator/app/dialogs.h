#pragma once
// The two dialogs of the command line: -1 the options dialog, -2 the HTML Configuration editor.
// They need widgets, so their bodies belong in the tramellehtml-gui module (guimodule.h); these
// functions are where the command line calls them.
namespace validator {

class CfgStore;
class Options;

// Each returns false when the dialog could not be run (its box was shown).
bool runOptionsDialog(Options& options, CfgStore& store);
bool runConfigurationEditor(Options& options, CfgStore& store);

}  // namespace validator
