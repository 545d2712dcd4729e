#pragma once
// The user-facing loads and saves of the HTML Configuration, with their message boxes, and the
// texts of the other configuration boxes that the dialogs and the checks show.
#include <QString>
#include <functional>

#include "validator/core/cfgstore.h"

namespace validator {

// What the repair of a missing configuration file needs from the program options.
struct ConfigRepairHooks {
    // The validator's installation folder, ending with a separator; empty when unknown (the bare
    // file names are then used).
    std::function<QString()> installationFolder;
    // Stores the repaired default configuration path and output path in the options; false when
    // they could not be stored.
    std::function<bool(const QString& cfgPath, const QString& outputPath)> storeRepairedPaths;
};

struct ConfigLoadRequest {
    QString path;
    // The user asked for this load (the success box is shown); a load that starts a check is silent.
    bool explicitRequest = false;
    // A missing file may be repaired (not when the file was chosen in a file dialog).
    bool allowRepair = true;
    // A relative path is taken from here: the folder that was current when the program started.
    // Empty: the current folder.
    QString startFolder;

    // The load that starts a check or opens the configuration editor: silent on success, repair offered.
    static ConfigLoadRequest forCheck(const QString& path, const QString& startFolder = QString()) {
        ConfigLoadRequest r;
        r.path = path;
        r.startFolder = startFolder;
        return r;
    }
    // "Load Config": a file chosen in a file dialog, with the success box and no repair.
    static ConfigLoadRequest chosenByUser(const QString& path) {
        ConfigLoadRequest r;
        r.path = path;
        r.explicitRequest = true;
        r.allowRepair = false;
        return r;
    }
};

// Loads with every box: cannot open (with the repair offer), corrupt, and success when explicit.
// After a failed load the store holds the built-in entries. Returns whether a file was loaded.
bool loadConfigurationWithBoxes(CfgStore& store, const ConfigLoadRequest& request,
                                const ConfigRepairHooks& hooks = {});

// Saves with every box: the format question for a format-1 configuration, cannot open, and
// success when explicit. Returns whether the file was written.
bool saveConfigurationWithBoxes(CfgStore& store, const QString& path, bool explicitRequest);

// "Save Configuration As" once the file dialog has given a name: appends ".cfg" when the name has
// no extension, saves with the success box and, when the file is not the default configuration,
// offers to make it the default (makeDefault is then called with the path). Returns the path
// saved to, or an empty text when nothing was saved.
QString saveConfigurationAsWithBoxes(CfgStore& store, const QString& chosenName, const QString& defaultPath,
                                     const std::function<void(const QString&)>& makeDefault);
QString withConfigurationExtension(const QString& fileName);

// Asks the Clean question and, on Yes, cleans and shows the report. Returns whether it cleaned.
bool cleanConfigurationWithBoxes(CfgStore& store);
QString cleanReportText(const CleanReport& report);

// Texts shown by other parts of the validator.
struct BoxText {
    QString caption;
    QString text;
};
// The configuration editor refusing the 1000th entry of a table.
BoxText limitReachedBox();
// A check meeting a value of a built-in type this version does not know; language 1 is French,
// any other value English.
BoxText newerVersionBox(int language);

// The file dialogs' filter and titles for configuration files.
inline constexpr char kConfigFileFilter[] = "Verimot Config Files (*.cfg)";
inline constexpr char kSaveAsDialogTitle[] = "Specify HTML Configuration File and Click Save";
inline constexpr char kOpenDialogTitle[] = "Specify HTML Configuration File and Click Open";

// The default configuration file's name in the installation folder.
inline constexpr char kDefaultConfigurationFileName[] = "tramellehtml25.cfg";
inline constexpr char kDefaultOutputFileName[] = "output.txt";

}  // namespace validator
