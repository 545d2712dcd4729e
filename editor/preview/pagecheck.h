#pragma once
// "Vérifier la &syntaxe de la page...": the page is written to the temporary page file, the
// validator found beside the editor checks it, and its errors and warnings are listed in the
// results window. Selecting one marks its line in the editor and puts the caret there.
#include <QSet>
#include <QObject>
#include <QString>
#include <QWidget>

#include "checkresults.h"

class QDockWidget;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace shell {
class EditorHost;
class PageEditor;
struct EditingFile;
}  // namespace shell

namespace preview {

class DisplayLines;

// The contents of the results window: one tab "Vérification" with the findings list, the
// message area under a splitter and the summary line.
class ResultsPanel : public QWidget {
    Q_OBJECT
public:
    ResultsPanel();
    QTreeWidget* list() const { return list_; }
    QLabel* messageArea() const { return message_; }
    QLabel* summaryLine() const { return summary_; }

    void clear();
    void addEntry(const FindingEntry& entry);
    // The finding an item stands for.
    static FindingEntry entryOf(const QTreeWidgetItem* item);

private:
    QTreeWidget* list_;
    QLabel* message_;
    QLabel* summary_;
};

class PageCheck : public QObject {
    Q_OBJECT
public:
    // Fills the main window's floating tool window for the results and gives the window its
    // "Vérifier la &syntaxe de la page..." command.
    explicit PageCheck(shell::EditorHost& host);

    // The command.
    void run();

    ResultsPanel* panel() const { return panel_; }
    QDockWidget& resultsWindow() const { return resultsWindow_; }
    // The line (as the editor shows it, from 1) marked by the selected finding, or -1.
    int markedLine() const { return markedLine_; }

    // The validator: tramellehtml beside the editor's executable. Tests point it elsewhere.
    QString validatorPath() const { return validatorPath_; }
    void setValidatorPath(const QString& path) { validatorPath_ = path; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectFinding();
    void attachSelection(bool attached);
    void removeMarks();
    void unmarkShownPage();
    void forgetPage(const shell::EditingFile* page);
    void clearFindings();
    bool showCheckedPage();
    void stop(const QString& message);
    void showOutcome(const CheckOutcome& outcome);
    void placeResultsWindow();
    DisplayLines linesOnScreen() const;
    static void letPendingEventsRun(int times);

    void setRunning(bool running);

    shell::EditorHost& host_;
    QDockWidget& resultsWindow_;
    ResultsPanel* panel_;
    QString validatorPath_;
    int markedLine_ = -1;
    // The page whose findings are listed, the page that carries the mark of the selected one, and
    // pages left with a mark while another page was shown: their marks go when they are shown
    // again, since only the shown page's document is in the editor.
    const shell::EditingFile* checkedPage_ = nullptr;
    const shell::EditingFile* markedPage_ = nullptr;
    QSet<const shell::EditingFile*> pagesToUnmark_;
    bool running_ = false;
    QMetaObject::Connection selection_;
};

}  // namespace preview
