/*
 * Wraps the configuration store's load, save and clean in the message boxes the user sees, and
 * builds the texts of the other configuration boxes. A load goes through loadOnce, which resolves
 * a relative path against the start-up folder and reports a file that cannot be opened or is
 * corrupt. On either failure it resets the store to its built-in entries and, when allowed and
 * accepted, hands over to tryRepair. tryRepair loads the default file from the installation folder
 * once, with repair turned off. Saves ask about upgrading a format-1 file first, and Save As adds
 * the extension and may offer to make the saved file the default.
 */
#include "validator/core/cfgboxes.h"

#include <QDir>
#include <QFileInfo>

#include "platform/messagebox.h"

namespace validator {

namespace {

// Shared by the failed-load and failed-save boxes, so both carry the same caption; the success
// caption is likewise shared by load, save and repair.
const QString kErrorOpeningCaption = QStringLiteral("Verimot: Error Opening HTML Configuration");
const QString kSuccessCaption = QStringLiteral("Verimot: Success");
const QString kCleaningResultsCaption = QStringLiteral("Verimot: Cleaning Results");

// Replaces the %1 in a Latin-1 text with the path: "file \"%1\"" with a.cfg gives "file
// \"a.cfg\"".
QString withPath(const char* text, const QString& path) {
    return QString::fromLatin1(text).arg(path);
}

// A relative path is taken from the folder that was current at start-up, whatever folder the
// program has moved to since.
QString resolved(const QString& path, const QString& startFolder) {
    // An empty start folder leaves a relative path to be resolved against the current folder. For
    // example, "x.cfg" with start folder "C:/app" becomes "C:/app/x.cfg", while an absolute path
    // is returned unchanged.
    if (startFolder.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir(startFolder).filePath(path);
}

// Declared ahead because tryRepair and loadOnce call each other.
bool loadOnce(CfgStore& store, const QString& path, const ConfigLoadRequest& request, bool repairAllowed,
              const ConfigRepairHooks& hooks);

// The default configuration and output paths in the installation folder, loaded once more.
bool tryRepair(CfgStore& store, const ConfigLoadRequest& request, const ConfigRepairHooks& hooks) {
    // Without an installation folder hook the bare file names are used, so the default file is
    // then looked for relative to the start folder, like any relative path.
    const QString folder = hooks.installationFolder ? hooks.installationFolder() : QString();
    const QString cfgPath = folder + QLatin1String(kDefaultConfigurationFileName);
    const QString outputPath = folder + QLatin1String(kDefaultOutputFileName);
    // The second load is silent on success and passes repairAllowed as false, so a second failure
    // cannot offer the repair again and the two functions cannot keep calling each other.
    ConfigLoadRequest again = request;
    again.explicitRequest = false;
    if (!loadOnce(store, cfgPath, again, false, hooks)) {
        platform::error(
            QStringLiteral("Verimot: Could Not Correct Problem"),
            QStringLiteral("The problem could not be corrected. You may want to try uninstalling Verimot, "
                           "and then reinstalling using the verimotsetup.exe program."));
        return false;
    }
    // The options keep their old paths when they cannot be stored; the options layer reports
    // that itself, so the box that says they were reset is not shown.
    if (hooks.storeRepairedPaths && hooks.storeRepairedPaths(cfgPath, outputPath))
        platform::information(
            kSuccessCaption,
            QStringLiteral("The problem appears to have been fixed. The default configuration "
                           "filename and the output filename in the program options have been "
                           "reset to their default values."));
    return true;
}

bool loadOnce(CfgStore& store, const QString& path, const ConfigLoadRequest& request, bool repairAllowed,
              const ConfigRepairHooks& hooks) {
    // The boxes below show the path as given, not the resolved one.
    switch (store.loadFile(resolved(path, request.startFolder))) {
        case CfgLoadStatus::Loaded:
            if (request.explicitRequest)
                platform::information(kSuccessCaption,
                                      QStringLiteral("The HTML Configuration has been successfully loaded."));
            return true;
        case CfgLoadStatus::CannotOpen:
            platform::error(kErrorOpeningCaption,
                            withPath("There was an error opening the HTML Configuration file "
                                     "\"%1\". The configuration could not be loaded.",
                                     path));
            // The store is reset before the repair question, so declining it leaves the built-in
            // entries in place.
            store.resetToBuiltins();
            if (repairAllowed &&
                platform::askYesNo(
                    QStringLiteral("Verimot: Try to Correct Problem?"),
                    QStringLiteral("You may have moved Verimot into a another directory when you "
                                   "reinstalled the program. Verimot can try to automatically correct "
                                   "this problem and try to load the HTML Configuration file again. "
                                   "Would you like to try to correct the problem?")))
                return tryRepair(store, request, hooks);
            return false;
        // A corrupt file is never offered the repair; the store just falls back to its built-in
        // entries.
        case CfgLoadStatus::Corrupt:
            platform::error(QStringLiteral("Verimot: Corrupt HTML Configuration File"),
                            withPath("The HTML Configuration file \"%1\" contains corrupt data, is not a "
                                     "configuration file, or is for a different version of Verimot. No "
                                     "configuration could be loaded.",
                                     path));
            store.resetToBuiltins();
            return false;
    }
    // Reached only for a status outside the three handled ones.
    return false;
}

bool samePath(const QString& a, const QString& b) {
    // Relative paths are made absolute against the current folder, then compared as exact strings.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

}  // namespace

bool loadConfigurationWithBoxes(CfgStore& store, const ConfigLoadRequest& request,
                                const ConfigRepairHooks& hooks) {
    // The first attempt takes its repair permission from the request; chosenByUser turns it off.
    return loadOnce(store, request.path, request, request.allowRepair, hooks);
}

bool saveConfigurationWithBoxes(CfgStore& store, const QString& path, bool explicitRequest) {
    CfgSaveOptions options;
    // Only a store reporting format 1 raises the question; otherwise the save options stay as
    // constructed.
    if (store.formatVersion() == 1)
        options.upgrade = platform::askYesNo(
            QStringLiteral("Verimot: Update HTML Configuration File Format?"),
            QStringLiteral("Do you want to update the HTML Configuration file to the new format "
                           "(recommended)? If you do, you will not be able to load it in older "
                           "versions of Verimot."));
    // Every save failure is worded as a failure to open the file.
    if (!store.saveFile(path, options)) {
        platform::error(kErrorOpeningCaption,
                        withPath("There was an error opening the HTML Configuration file "
                                 "\"%1\". The HTML Configuration could not be saved.",
                                 path));
        return false;
    }
    if (explicitRequest)
        platform::information(kSuccessCaption,
                              QStringLiteral("The HTML Configuration has been successfully saved."));
    return true;
}

QString withConfigurationExtension(const QString& fileName) {
    const QFileInfo info(fileName);
    // For example, "mine" and "mine." both become "mine.cfg" with no doubled dot, while "mine.txt"
    // is kept as it is.
    if (!info.suffix().isEmpty())
        return fileName;
    return fileName.endsWith(u'.') ? fileName + QLatin1String("cfg") : fileName + QLatin1String(".cfg");
}

QString saveConfigurationAsWithBoxes(CfgStore& store, const QString& chosenName, const QString& defaultPath,
                                     const std::function<void(const QString&)>& makeDefault) {
    const QString path = withConfigurationExtension(chosenName);
    // Saved as an explicit request, so the success box comes before the default question.
    if (!saveConfigurationWithBoxes(store, path, true))
        return QString();
    // The question is asked whenever the paths differ, even with an empty makeDefault, which is
    // then not called. Answering No still returns the saved path.
    if (!samePath(path, defaultPath) &&
        platform::askYesNo(
            QStringLiteral("Verimot: Change Default HTML Configuration File?"),
            QStringLiteral("Do you want to change the default HTML Configuration file in the program "
                           "options to the file just saved? If so, Verimot will automatically load "
                           "this configuration when next launched.")) &&
        makeDefault)
        makeDefault(path);
    return path;
}

QString cleanReportText(const CleanReport& report) {
    if (report.failed)
        return QStringLiteral("A serious error has occurred and the cleaning has failed.");
    // Each arg fills the lowest remaining placeholder. Counts 3, 2, 0 and 5 give "3 tag names
    // deleted, 2 attributes deleted, 0 attribute values deleted, and 5 entities deleted."
    return QStringLiteral(
               "%1 tag names deleted, %2 attributes deleted, %3 attribute values deleted, and %4 entities "
               "deleted.")
        .arg(report.tags)
        .arg(report.attributes)
        .arg(report.values)
        .arg(report.entities);
}

bool cleanConfigurationWithBoxes(CfgStore& store) {
    if (!platform::askYesNo(
            QStringLiteral("Verimot: Clean Configuration?"),
            QStringLiteral(
                "This function will remove all nonbuilt-in tag names, attributes, attribute values, and "
                "entities that are assigned to an undefined category. It will also remove all nonbuilt-in "
                "attributes and attribute values that are not assigned to any tag name or attribute. This "
                "function is useful when you wish to permanently remove a category from the HTML "
                "Configuration and then minimize the HTML Configuration's size and maximize its performance "
                "by eliminating unnecessary entries. Are you sure you wish to clean the HTML "
                "Configuration?")))
        return false;
    const CleanReport report = store.clean();
    // The same report text goes into an error or an information box, and true is returned either
    // way once the cleaning has run.
    if (report.failed)
        platform::error(kCleaningResultsCaption, cleanReportText(report));
    else
        platform::information(kCleaningResultsCaption, cleanReportText(report));
    return true;
}

BoxText limitReachedBox() {
    // With kMaxEntries at 999 this reads "There is a limit of 999 entries."
    return {QStringLiteral("Verimot: Limit Reached"),
            QStringLiteral("There is a limit of %1 entries.").arg(kMaxEntries)};
}

BoxText newerVersionBox(int language) {
    // Only 1 picks French, matching languageFromOption in the catalogue.
    if (language == 1)
        return {QStringLiteral("Verimot : mise à jour du fichier éxecutable nécessaire"),
                QStringLiteral(
                    "Le fichier de configuration HTML que vous êtes en train d'utiliser est celui d'une "
                    "nouvelle version du Validateur Verimot. Il contient des références à des valeurs "
                    "pré-construites qui n'existent pas dans cette version. Vous devez mettre à jour le "
                    "fichier exécutable tramellehtml.exe.")};
    return {QStringLiteral("Verimot: Need To Update Executable"),
            QStringLiteral(
                "The HTML Configuration file that you are using is for a newer version of Verimot. It "
                "contains references to built-in attribute values that do not exist in this version. You "
                "need to update the executable tramellehtml.exe.")};
}

}  // namespace validator
