#pragma once
// The button row every wizard ends with: "&OK" (default), "A&nnuler" and "&Aide", with the object
// names tests find them by. A wizard may add its own buttons (such as "&Défaut") to the box.
#include <QDialogButtonBox>
#include <QPushButton>

namespace wizards {

struct WizardButtons {
    QDialogButtonBox* box;
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;
};

// Cancel rejects the dialog; the caller connects OK (which confirms its own way) and Help.
WizardButtons makeWizardButtons(QDialog* dialog);

}  // namespace wizards
