/*
 * Holds the small helpers the configuration dialogs share: warning, information, question and
 * serious-error boxes, a scrolling box for long lists, a file chooser and help pages. It also
 * converts between Qt strings and the Windows-1252 bytes the configuration holds. Long list text
 * goes to a scrolling dialog only when there is a screen; otherwise the ordinary box serves. Help
 * is opened through a replaceable opener function, which by default asks the desktop to open a
 * local file URL. Multi-line texts are kept with LF in widgets and with CRLF in the configuration.
 */
#include "validator/dialogs/dialogsupport.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/textcodec.h"

#include <memory>

namespace validator::dialogs {

namespace {

HelpOpener& helpOpener() {
    // A function-local static, made on first use; setHelpOpener replaces it for every later
    // showHelp.
    static HelpOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

// The help topics are named by phrases ("tag names editor"); their pages by the same words
// joined with dashes.
QString pageFileName(const QString& keyword) {
    // simplified() trims and collapses whitespace runs, so " Tag Names  Editor" becomes
    // "tag-names-editor.html".
    return keyword.toLower().simplified().replace(u' ', u'-') + QStringLiteral(".html");
}

}  // namespace

void refuse(const QString& caption, const QString& text, QWidget* parent) {
    platform::showBox(platform::BoxKind::Warning, caption, text, platform::BoxButtons::Ok, parent);
}

void notice(const QString& caption, const QString& text, QWidget* parent) {
    platform::showBox(platform::BoxKind::Information, caption, text, platform::BoxButtons::Ok, parent);
}

bool askYesNo(const QString& caption, const QString& text, QWidget* parent) {
    return platform::askYesNo(caption, text, parent);
}

void listBox(const QString& caption, const QString& text, QWidget* parent) {
    // Without a screen (or short enough) the ordinary box serves: it prints or is answered.
    if (text.count(u'\n') < kMostLinesInABox || !platform::hasScreen()) {
        notice(caption, text, parent);
        return;
    }
    // unique_ptr deletes the box after exec returns, even though it also has a parent.
    std::unique_ptr<QDialog> box(makeScrollingListBox(caption, text, parent));
    box->exec();
}

QDialog* makeScrollingListBox(const QString& caption, const QString& text, QWidget* parent) {
    auto* box = new QDialog(parent);
    box->setObjectName(QStringLiteral("listBox"));
    box->setWindowTitle(caption);
    auto* icon = new QLabel;
    const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, size));
    auto* list = new QPlainTextEdit(text);
    list->setObjectName(QStringLiteral("lines"));
    list->setReadOnly(true);
    // No wrapping keeps each line of the list on one row; long lines scroll sideways.
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setAccessibleName(caption);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(list, 1);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);
    const int lineHeight = list->fontMetrics().lineSpacing();
    // Width is 40 "M" widths plus the icon; height is kMostLinesInABox lines plus four more for
    // the button row and margins.
    box->resize(list->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 40 + size,
                lineHeight * kMostLinesInABox + 4 * lineHeight);
    return box;
}

void seriousError(int number, QWidget* parent) {
    platform::showBox(
        platform::BoxKind::Error, QStringLiteral("Verimot: SERIOUS ERROR"),
        QStringLiteral("A serious error (number %1) has occured. Please write down the error number and the "
                       "exact steps that you took in order to reach this error and email the author with a "
                       "description on how to reproduce the error so that it can be corrected. Reload "
                       "Verimot as soon as possible, saving your work if possible. Do not ignore this "
                       "error and continue normally.")
            .arg(number),
        platform::BoxButtons::Ok, parent);
}

QString chooseFile(QWidget* parent, const FileChoice& choice) {
    QFileDialog dialog(parent, choice.title);
    dialog.setObjectName(QStringLiteral("fileChooser"));
    const bool save = choice.mode == FileChoice::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Overwrite confirmation is on only when the choice asks for it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.confirmOverwrite);
    dialog.setNameFilters(choice.filters);
    // An out-of-range filter index is ignored and the dialog's default filter stays.
    if (choice.selectedFilter >= 0 && choice.selectedFilter < choice.filters.size())
        dialog.selectNameFilter(choice.filters[choice.selectedFilter]);
    if (!choice.startPath.isEmpty()) {
        const QFileInfo start(choice.startPath);
        // A folder opens as is; for a file, its folder is used only if it exists, but the file
        // name is preselected either way.
        if (start.isDir()) {
            dialog.setDirectory(start.absoluteFilePath());
        } else {
            if (start.absoluteDir().exists())
                dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
    }
    // Cancel, or no file selected, gives an empty string, which callers treat as no choice.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString allFilesFilter() {
    return QStringLiteral("All Files (*)");
}

QString helpPagePath(const QString& keyword, bool french) {
    return platform::resourcesFolder() + QStringLiteral("aide/tramellehtml/") +
           (french ? QStringLiteral("fr/") : QStringLiteral("en/")) + pageFileName(keyword);
}

bool showHelp(const QString& keyword, bool french, QWidget* parent) {
    const QString page = helpPagePath(keyword, french);
    // The page must exist as a file before the opener is tried; a missing page or a failing opener
    // both end in the error box and false.
    if (QFileInfo(page).isFile() && helpOpener()(QUrl::fromLocalFile(page)))
        return true;
    platform::showBox(
        platform::BoxKind::Error, QStringLiteral("Verimot: Cannot Display Help"),
        QStringLiteral("There was an error opening the help file \"%1\". Help cannot be displayed.")
            .arg(page),
        platform::BoxButtons::Ok, parent);
    return false;
}

HelpOpener setHelpOpener(HelpOpener opener) {
    // The current opener is moved out and returned, so a caller can put it back later.
    HelpOpener previous = std::move(helpOpener());
    helpOpener() = std::move(opener);
    return previous;
}

QString fromConfigBytes(const QByteArray& bytes) {
    return platform::decodeWindows1252(bytes);
}

QByteArray toConfigBytes(const QString& text) {
    QByteArray bytes;
    // The whole text is tried first. Only when that fails is each QChar encoded alone, and any
    // that cannot be held becomes "?".
    if (platform::encodeWindows1252(text, &bytes))
        return bytes;
    // Character by character, so that only what cannot be held is replaced.
    bytes.clear();
    bytes.reserve(text.size());
    for (const QChar c : text) {
        QByteArray one;
        bytes.append(platform::encodeWindows1252(QString(c), &one) ? one : QByteArray("?"));
    }
    return bytes;
}

QString multiLineFromConfigBytes(const QByteArray& bytes) {
    QString text = fromConfigBytes(bytes);
    // The widgets hold LF only; CRLF from the configuration is folded here.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QByteArray multiLineToConfigBytes(const QString& text) {
    QByteArray bytes = toConfigBytes(text);
    // CRLF is first folded to LF so it does not become CR CR LF; "a\r\nb\nc" becomes "a\nb\nc",
    // then "a\r\nb\r\nc".
    bytes.replace("\r\n", "\n");
    bytes.replace("\n", "\r\n");
    return bytes;
}

QValidator::State Windows1252Validator::validate(QString& input, int&) const {
    QByteArray bytes;
    // The whole input is tested, not just the typed character. Invalid makes the line edit reject
    // the edit, so the field never holds text that cannot be encoded.
    return platform::encodeWindows1252(input, &bytes) ? Acceptable : Invalid;
}

}  // namespace validator::dialogs
