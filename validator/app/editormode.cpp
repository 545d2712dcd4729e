#include "editormode.h"

#include <QDir>
#include <QFileInfo>

#include "platform/localchannel.h"
#include "platform/messagebox.h"
#include "platform/registry.h"
#include "validator/app/guiexports.h"
#include "validator/app/guimodule.h"
#include "validator/app/logentry.h"
#include "validator/app/resultsfile.h"
#include "validator/app/resultswriter.h"
#include "validator/app/sharedboxes.h"
#include "validator/core/cfgboxes.h"
#include "validator/core/cfgstore.h"
#include "validator/core/checks.h"
#include "validator/core/options.h"

namespace validator {

namespace {

constexpr int kLongestResultsPath = 255;

void errorBox(const char* caption, const QString& text) {
    platform::error(QString::fromUtf8(caption), text);
}

QString argText(const char* pattern, const QString& value) {
    return QString::fromUtf8(pattern).arg(value);
}

void seriousErrorBox(int number) {
    errorBox("Verimot: SERIOUS ERROR",
             QStringLiteral(
                 "A serious error (number %1) has occured. Please write down the error number and the exact "
                 "steps that you took in order to reach this error and email the author with a description "
                 "on how to reproduce the error so that it can be corrected. Reload Verimot as soon as "
                 "possible, saving your work if possible. Do not ignore this error and continue normally.")
                 .arg(number));
}

void validationFailedBox() {
    errorBox("Verimot: Validation Routine Failed",
             QStringLiteral(
                 "An error occurred during the validation. If you feel this is a program bug, please send "
                 "email to the author with the details of the problem."));
}

void logOpenFailedBox(const Options& options) {
    if (options.french())
        errorBox("Verimot : erreur durant l'ouverture du fichier de log",
                 QStringLiteral(
                     "Une erreur s'est produite durant la tentative d'ouverture  du fichier de log. Les "
                     "entrées ne pourront pas être écrites."));
    else
        errorBox("Verimot: Error Opening Log File",
                 QStringLiteral(
                     "An error occurred while attempting to open the log file. The log entries will not be "
                     "written."));
}

// The page path when the command line gave none: a file dialog, when somebody can answer it.
QString askForPage() {
    // Without a screen there is nobody to choose a file: the check is cancelled.
    if (!platform::hasScreen())
        return {};
    auto open = reinterpret_cast<TramelleOpenFile>(guiFunction(kTramelleOpenFile));
    if (!open)
        return {};
    const QString title = QStringLiteral("Specify HTML Document and Click Open to Validate");
    const QString filters =
        QStringLiteral("HTML Document (*.htm *.html *.shtm *.shtml);;Text Files (*.txt);;All Files (*)");
    char16_t path[4096];
    const int length =
        open(reinterpret_cast<const char16_t*>(title.utf16()), int(title.size()),
             reinterpret_cast<const char16_t*>(filters.utf16()), int(filters.size()), path, 4096);
    return QString::fromUtf16(path, length);
}

bool pathsEqualIgnoringCase(const QString& a, const QString& b) {
    return QDir::cleanPath(QDir().absoluteFilePath(a))
               .compare(QDir::cleanPath(QDir().absoluteFilePath(b)), Qt::CaseInsensitive) == 0;
}

void writeLog(const AppContext& app, const std::string& argument, const QString& pagePath,
              const QString& resultsPath, const CheckReport& report, const PageText& page) {
    const QFileInfo info(pagePath);
    std::optional<QDateTime> modified;
    if (info.lastModified().isValid())
        modified = info.lastModified();
    const LogInput input{report,
                         page,
                         QByteArray::fromStdString(argument),
                         QFile::encodeName(resultsPath),
                         qint64(page.size()),
                         QDateTime::currentDateTime(),
                         modified};
    if (!appendToLog(QString::fromStdString(app.options.LogFilename), logEntryText(input, app.options)))
        logOpenFailedBox(app.options);
}

}  // namespace

bool loadConfigurationForCheck(AppContext& app) {
    ConfigLoadRequest request;
    request.path = QString::fromStdString(app.options.DefaultConfigurationFilenameV25);
    request.startFolder = app.startFolder;
    ConfigRepairHooks hooks;
    hooks.installationFolder = [] { return QString::fromStdString(installationFolder()); };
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

bool checkPage(AppContext& app, const std::string& argument, QString* resultsPath) {
    Options& options = app.options;
    if (app.store.activeCategoryCount() == 0) {
        const BoxText box = noActiveCategoriesBox();
        platform::error(box.caption, box.text);
        return false;
    }
    QString pagePath = QFile::decodeName(QByteArray::fromStdString(argument));
    if (pagePath.isEmpty())
        pagePath = askForPage();
    if (pagePath.isEmpty())
        return false;

    QFile page(pagePath);
    if (!page.open(QIODevice::ReadOnly)) {
        errorBox("Verimot: Error Opening HTML Document",
                 argText("There was an error opening the HTML document \"%1\". The HTML document could not "
                         "be validated.",
                         pagePath));
        return false;
    }
    page.close();
    options.LastOpenedHTMLFilename = pagePath.toStdString();

    const QString results = QString::fromStdString(options.UseVALFilesInstead
                                                       ? resultsPathFor(pagePath.toStdString(), options.VALExtension)
                                                       : options.OutputFilename);
    if (results.size() > kLongestResultsPath) {
        errorBox(
            "Verimot: Output Filename Exceeds Maximum Characters",
            QStringLiteral("Cannot open output file because the filename would exceed the maximum number of "
                           "characters a filename may have."));
        return false;
    }
    if (pathsEqualIgnoringCase(results, pagePath)) {
        errorBox("Verimot: Filename Error", argText("The HTML document \"%1\" has the same filename as the "
                                                    "output file. The HTML document could not "
                                                    "be validated.",
                                                    pagePath));
        return false;
    }
    // The results replace any old file whole, or not at all.
    ResultsWriter output;
    if (!output.open(QFile::encodeName(results).toStdString())) {
        errorBox("Verimot: Error Opening Output File",
                 argText("There was an error opening the output file \"%1\". The HTML document could not be "
                         "validated.",
                         results));
        return false;
    }
    *resultsPath = results;

    PageText text;
    const ReadFailure failure = readPage(QFile::encodeName(pagePath).toStdString(), &text);
    if (failure != ReadFailure::None) {
        seriousErrorBox(int(failure));
        output.commit({});  // the results file stays, empty, as a failed run leaves it
        validationFailedBox();
        return false;
    }
    std::string bytes = resultsHead(argument, qint64(text.size()));
    PageCheck check(options, app.store.contents());
    const CheckReport report = check.run(text);
    bytes += resultsBody(report, options);
    if (!output.commit(bytes)) {
        platform::error(QStringLiteral("Error"), QStringLiteral("There was an error closing the file."));
        return false;
    }
    if (options.EnableLogging)
        writeLog(app, argument, pagePath, results, report, text);
    return true;
}

bool runEditorMode(AppContext& app, const std::string& argument) {
    if (!loadConfigurationForCheck(app))
        return false;
    // For this run only, never saved.
    app.options.AlwaysOpenViewer = false;
    app.options.UseVALFilesInstead = true;
    app.options.DontViewIfUseVAL = true;

    QString resultsPath;
    if (!checkPage(app, argument, &resultsPath))
        return false;

    const QString fullPath = QFileInfo(resultsPath).absoluteFilePath();
    if (platform::sendToWindow(QString::fromLatin1(kEditorWindowClass), platform::kPageCheckedMessage,
                               fullPath.toUtf8()) != platform::SendResult::Sent) {
        errorBox(kCouldNotNotifyCaption, QString::fromLatin1(kCouldNotNotifyText));
        return false;
    }
    return true;
}

}  // namespace validator
