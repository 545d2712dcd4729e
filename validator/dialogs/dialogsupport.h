#pragma once
// What both validator dialogs share: the boxes they show, the standard file dialogs with their
// filters and titles, opening the help pages, and the 8-bit text of the configuration shown in
// and typed into Qt widgets.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QValidator>
#include <functional>

class QDialog;
class QWidget;

namespace validator::dialogs {

// ----- boxes -----

// A refused operation: a warning box with its caption.
void refuse(const QString& caption, const QString& text, QWidget* parent);
void notice(const QString& caption, const QString& text, QWidget* parent);
bool askYesNo(const QString& caption, const QString& text, QWidget* parent);

// An information box listing entries one per line. A list taller than a box can show on the
// screen appears in a box of its own whose list scrolls, so that its OK button stays in reach.
void listBox(const QString& caption, const QString& text, QWidget* parent);
inline constexpr int kMostLinesInABox = 25;
// That box, made but not shown (listBox runs it).
QDialog* makeScrollingListBox(const QString& caption, const QString& text, QWidget* parent);

// A store primitive failed while editing: the serious-error box with the number that names the
// operation.
void seriousError(int number, QWidget* parent);

// ----- file dialogs -----

struct FileChoice {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QStringList filters;     // "Text Document (*.txt)"...
    int selectedFilter = 0;  // the filter shown first
    QString startPath;       // a file or folder the dialog starts in
    bool confirmOverwrite = true;
};
// Runs a modal file dialog; the chosen path, or an empty text when cancelled.
QString chooseFile(QWidget* parent, const FileChoice& choice);

// The filter that shows every file: "*" (on this system a program's name has no extension, so
// "*.*" would hide most of them).
QString allFilesFilter();

// ----- help -----

// Opens the help page of a keyword ("program options"...) in the user's browser, in French when
// french is set. When the page is missing or cannot be shown, the box that says so appears.
// Returns whether the page was handed to the browser.
bool showHelp(const QString& keyword, bool french, QWidget* parent);
// The page file of a keyword: the resources' aide/tramellehtml/<en|fr>/<keyword-with-dashes>.html.
QString helpPagePath(const QString& keyword, bool french);

// Test seam: what opens a help page (the default opens it in the user's browser). Returns the
// previous opener.
using HelpOpener = std::function<bool(const QUrl&)>;
HelpOpener setHelpOpener(HelpOpener opener);

// ----- text -----

// The configuration holds Windows-1252 bytes; every byte has a character, so any name shows.
QString fromConfigBytes(const QByteArray& bytes);
// Messages and notes: a character that Windows-1252 cannot hold is stored as "?". Line breaks are
// stored as CR LF, as in every text of the suite.
QByteArray toConfigBytes(const QString& text);
QString multiLineFromConfigBytes(const QByteArray& bytes);
QByteArray multiLineToConfigBytes(const QString& text);

// Keeps out of a name field every character that Windows-1252 cannot hold, so that a name is
// stored exactly as it was typed.
class Windows1252Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace validator::dialogs
