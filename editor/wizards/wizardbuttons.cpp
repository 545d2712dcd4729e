/*
 * Builds the shared button row of a wizard dialog and returns its buttons so the caller can
 * connect them; only Cancel is wired here, to the dialog's reject.
 */
#include "wizardbuttons.h"

#include <QDialog>

namespace wizards {

WizardButtons makeWizardButtons(QDialog* dialog) {
    auto* box = new QDialogButtonBox;
    QPushButton* ok = box->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    // Default, so Enter triggers OK.
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(QStringLiteral("A&nnuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QPushButton* help = box->addButton(QStringLiteral("&Aide"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("helpButton"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {box, ok, cancel, help};
}

}  // namespace wizards
