/*
 * Builds a modal dialog with six line edits, one for each key from F4 to F9, each filled from the
 * shortcut text the settings hold for that key number. OK writes all six back under section
 * "raccourcis" with the keys "F4" to "F9", but only when the settings are writable, and then
 * accepts. Cancel rejects without writing anything.
 */
#include "shortcutsdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/settings.h"

namespace customtags {

namespace {
// Field i stands for key kFirstKey + i, so fields_[0] is F4 and fields_[5] is F9.
constexpr int kFirstKey = 4;  // F4
const QString kSection = QStringLiteral("raccourcis");
}  // namespace

ShortcutsDialog::ShortcutsDialog(shell::Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("shortcutsDialog"));
    setWindowTitle(QStringLiteral("Raccourcis"));
    setModal(true);

    auto* group = new QGroupBox(QStringLiteral("Définition des raccourcis à insérer pour les touches"));
    auto* form = new QFormLayout(group);
    for (int i = 0; i < 6; ++i) {
        const int key = kFirstKey + i;
        fields_[i] = new QLineEdit(settings_.shortcutText(key));
        fields_[i]->setObjectName(QStringLiteral("f%1Edit").arg(key));
        fields_[i]->setMinimumWidth(320);
        // The "&" before the number makes it the label's mnemonic: "F&4 :" lets Alt+4 move focus
        // to the field set as buddy on the next line.
        auto* label = new QLabel(QStringLiteral("F&%1 :").arg(key));
        label->setBuddy(fields_[i]);
        form->addRow(label, fields_[i]);
    }

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("A&nnuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(ok, &QPushButton::clicked, this, &ShortcutsDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

void ShortcutsDialog::confirm() {
    // When the settings are not writable the texts are dropped silently and the dialog is still
    // accepted.
    if (settings_.writable())
        for (int i = 0; i < 6; ++i)
            settings_.write(kSection, QStringLiteral("F%1").arg(kFirstKey + i), fields_[i]->text());
    accept();
}

}  // namespace customtags
