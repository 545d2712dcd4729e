#pragma once
// The steps every wizard command shares: back to the page view, an open page, the dialog's help
// button tied to the help window, the dialog run modally, and its result applied to the page as
// one undo step. A wizard's command is then a few lines:
//
//     shell::WizardRun run(host);
//     if (!run.ready())
//         return;
//     TableDialog dialog(..., run.parent());
//     run.exec(dialog, [&](shell::PageEditor& page) { page.replaceSelection(tableMarkup(dialog.values())); });
#include <QDialog>
#include <functional>

namespace shell {

class EditorHost;
class PageEditor;

// A wizard's dialog: its help button asks for its help topic.
class WizardDialog : public QDialog {
    Q_OBJECT
public:
    explicit WizardDialog(QWidget* parent = nullptr) : QDialog(parent) {}

signals:
    void helpRequested(const QString& topic);
};

class WizardRun {
public:
    enum class Needs { OpenPage, Nothing };
    // Goes back to the page view.
    explicit WizardRun(EditorHost& host, Needs needs = Needs::OpenPage);

    // False when the wizard needs an open page and none is: the command then does nothing.
    bool ready() const { return ready_; }
    QWidget* parent() const;
    EditorHost& host() const { return host_; }

    // Shows dialog modally; once confirmed, apply changes the page in one undo step and the page
    // editor takes the focus. Returns whether the dialog was confirmed.
    bool exec(WizardDialog& dialog, const std::function<void(PageEditor&)>& apply = {});

private:
    EditorHost& host_;
    bool ready_ = true;
};

// Ties a dialog's help button to the help window.
void connectHelp(WizardDialog& dialog, EditorHost& host);

}  // namespace shell
