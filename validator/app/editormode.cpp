/*
 * Runs the full program's editor mode. runEditorMode loads the configuration with its repair
 * hooks, sets the editor-mode options, and takes the page from the argument or a file dialog in
 * the widget module. It then builds the configuration image and runs checkForEditor with
 * FullSteps. FullSteps is the boxed side of the check: it shows each failed step's boxes, warns
 * about a newer configuration before writing, and appends a log entry once the results are
 * written.
 */
#include "editormode.h"

#include <QFile>
#include <QFileInfo>

#include "platform/messagebox.h"
#include "platform/registry.h"
#include "validator/app/editorcheck.h"
#include "validator/app/guiexports.h"
#include "validator/app/guimodule.h"
#include "validator/app/logentry.h"
#include "validator/core/cfgboxes.h"
#include "validator/core/cfgimage.h"
#include "validator/core/cfgstore.h"
#include "validator/core/options.h"

namespace validator {

namespace {

void errorBox(const std::string& caption, const std::string& text) {
    platform::error(QString::fromStdString(caption), QString::fromStdString(text));
}

void logOpenFailedBox(const Options& options) {
    if (options.french())
        errorBox(
            "Verimot : erreur durant l'ouverture du fichier de log",
            "Une erreur s'est produite durant la tentative d'ouverture  du fichier de log. Les entrées ne "
            "pourront pas être écrites.");
    else
        errorBox("Verimot: Error Opening Log File",
                 "An error occurred while attempting to open the log file. The log entries will not be "
                 "written.");
}

// The page path when the command line gave none: a file dialog, when somebody can answer it.
std::string askForPage() {
    // Without a screen there is nobody to choose a file: the check is cancelled.
    if (!platform::hasScreen())
        return {};
    // The file dialog comes from the widget module; when it is absent the path is empty, which
    // cancels the check.
    auto open = reinterpret_cast<TramelleOpenFile>(guiFunction(kTramelleOpenFile));
    if (!open)
        return {};
    const QString title = QStringLiteral("Specify HTML Document and Click Open to Validate");
    const QString filters =
        QStringLiteral("HTML Document (*.htm *.html *.shtm *.shtml);;Text Files (*.txt);;All Files (*)");
    // The dialog gets the buffer's capacity of 4096 UTF-16 units, and its return value is taken as
    // the number of units it filled.
    char16_t path[4096];
    const int length =
        open(reinterpret_cast<const char16_t*>(title.utf16()), int(title.size()),
             reinterpret_cast<const char16_t*>(filters.utf16()), int(filters.size()), path, 4096);
    // The chosen path is turned into the file system's bytes, the form checkForEditor expects.
    return QFile::encodeName(QString::fromUtf16(path, length)).toStdString();
}

void writeLog(const Options& options, const CheckedPage& checked) {
    // The path is decoded only to read the page's modification time; an invalid time leaves
    // modified empty.
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(checked.pagePath)));
    std::optional<QDateTime> modified;
    if (info.lastModified().isValid())
        modified = info.lastModified();
    const LogInput input{checked.report,
                         checked.page,
                         QByteArray::fromStdString(checked.pagePath),
                         QByteArray::fromStdString(checked.resultsPath),
                         qint64(checked.page.size()),
                         QDateTime::currentDateTime(),
                         modified};
    // When the entry cannot be appended, the log box is shown; the check's result is not changed
    // by it.
    if (!appendToLog(QString::fromStdString(options.LogFilename), logEntryText(input, options)))
        logOpenFailedBox(options);
}

// Every failed step shows its boxes; a configuration made for a newer version brings its notice
// before the results are written; the log entry follows the results.
class FullSteps : public CheckSteps {
public:
    explicit FullSteps(const Options& options) : options_(options) {}

    void failed(const CheckFailure& failure) override {
        for (const PlainBox& box : failureBoxes(failure, languageFromOption(options_.Language)))
            errorBox(box.caption, box.text);
    }
    bool mayWrite(const CheckReport* report) override {
        // The report is null only when the page was read in part, so no warning is shown then.
        if (report && report->newerConfiguration) {
            const BoxText box = newerVersionBox(options_.Language);
            platform::warning(box.caption, box.text);
        }
        // The full program never stops a check before writing.
        return true;
    }
    void written(const CheckedPage& checked) override {
        if (options_.EnableLogging)
            writeLog(options_, checked);
    }

private:
    const Options& options_;
};

}  // namespace

bool loadConfigurationForCheck(AppContext& app) {
    ConfigLoadRequest request;
    request.path = QString::fromStdString(app.options.DefaultConfigurationFilenameV25);
    request.startFolder = app.startFolder;
    ConfigRepairHooks hooks;
    hooks.installationFolder = [] { return QString::fromStdString(installationFolder()); };
    // Repaired paths go into the options and the current user's registry key; the result is true
    // only when both registry writes succeed, and the second write is not tried after the first
    // fails.
    hooks.storeRepairedPaths = [&app](const QString& cfgPath, const QString& outputPath) {
        app.options.DefaultConfigurationFilenameV25 = cfgPath.toStdString();
        app.options.OutputFilename = outputPath.toStdString();
        const QString key = QString::fromLatin1(Options::kUserKey);
        return platform::Registry::write(platform::Hive::CurrentUser, key,
                                         QStringLiteral("DefaultConfigurationFilenameV25"), cfgPath) &&
               platform::Registry::write(platform::Hive::CurrentUser, key, QStringLiteral("OutputFilename"),
                                         outputPath);
    };
    return loadConfigurationWithBoxes(app.store, request, hooks);
}

bool runEditorMode(AppContext& app, const std::string& argument) {
    // A configuration that does not load ends editor mode before any page is asked for.
    if (!loadConfigurationForCheck(app))
        return false;
    // Set after loading and for this run only.
    setEditorModeOptions(app.options);
    // An empty argument brings up the dialog; an empty answer, whether from cancelling, having no
    // screen or lacking the module, returns false without a box.
    const std::string pagePath = argument.empty() ? askForPage() : argument;
    if (pagePath.empty())
        return false;
    // The store has just loaded and checked the file, so its image is always whole; should it not
    // be, nothing is checked rather than a page checked against a part of the configuration.
    const std::unique_ptr<CfgImage> configuration = CfgImage::of(app.store.contents());
    if (!configuration)
        return false;
    FullSteps steps(app.options);
    // steps keeps a reference to app.options, which outlives the check.
    return checkForEditor(pagePath, app.options, *configuration, steps);
}

}  // namespace validator
