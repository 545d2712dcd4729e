#pragma once
// Where the suite's files live: the user's program folder (settings, site list, custom tags, the
// validator's folder) and the read-only installed resources.
#include <QString>

namespace platform {

// $TRAMELLE_HOME when set, else $XDG_CONFIG_HOME/tramelle (~/.config/tramelle); ends with "/".
QString programFolder();

// The installed resources, <prefix>/share/tramelle/ found from the executable's folder; ends with "/".
// $TRAMELLE_RESOURCES overrides it (tests point it at the build tree).
QString resourcesFolder();

// The folder of the running executable; ends with "/".
QString executableFolder();

// Creates the program folder and copies into it every file of the resources' "home/" tree that it
// lacks, never overwriting a user's file. Also records the validator's installation folder (the
// program folder's "syntaxe/") under the App Paths key when nothing is recorded yet, as the
// installer of the Windows suite did. Returns false when the folder cannot be created.
bool seedProgramFolder();

// The App Paths key under the local machine that names the validator's executable.
inline constexpr char kValidatorAppPathsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tramellehtml.exe";

}  // namespace platform
