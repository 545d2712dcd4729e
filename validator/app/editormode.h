#pragma once
// Editor mode (-e and -h): load the HTML Configuration, check the page, write the results file
// beside it and the log entry, then tell the editor's window, as the editor waits for the
// validator to end and reads the results file.
#include <QString>
#include <string>

namespace validator {

class CfgStore;
class Options;

struct AppContext {
    Options& options;
    CfgStore& store;
    QString startFolder;  // the folder current when the program started
};

// Loads the configuration named by the options, with the boxes of a load that starts a check.
bool loadConfigurationForCheck(AppContext& app);

// The whole editor-mode action (editorcheck.h) on the page named by argument (bytes as received;
// empty asks for one); false when any step failed (its box was shown).
bool runEditorMode(AppContext& app, const std::string& argument);

}  // namespace validator
