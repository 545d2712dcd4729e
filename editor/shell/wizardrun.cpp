/*
 * Runs a wizard's dialog against the active page. The constructor returns to the page view before
 * checking for an open page. exec wires up help, runs the dialog modally and wraps apply in one
 * undo action.
 */
#include "wizardrun.h"

#include "editorhost.h"
#include "pageeditor.h"

namespace shell {

WizardRun::WizardRun(EditorHost& host, Needs needs) : host_(host) {
    host_.backToPageView();
    ready_ = needs == Needs::Nothing || host_.activeDocument() != nullptr;
}

QWidget* WizardRun::parent() const {
    return host_.window();
}

bool WizardRun::exec(WizardDialog& dialog, const std::function<void(PageEditor&)>& apply) {
    connectHelp(dialog, host_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A confirmed dialog with no open page still returns true, but nothing is applied.
    if (apply && host_.activeDocument()) {
        PageEditor& page = host_.editor();
        page.beginUndoAction();
        apply(page);
        page.endUndoAction();
        page.setFocus();
    }
    return true;
}

void connectHelp(WizardDialog& dialog, EditorHost& host) {
    QObject::connect(&dialog, &WizardDialog::helpRequested, &host,
                     [&host](const QString& topic) { host.showHelpTopic(topic); });
}

}  // namespace shell
