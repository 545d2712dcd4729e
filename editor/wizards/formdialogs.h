#pragma once
// The form dialogs: TForm18 ("Formulaires"), which makes a plain form or, in a second step, a
// form whose data a form-to-mail script e-mails; and TForm15 ("Formulaire existant détecté !"),
// which asks whether to go on with the form the page already holds.
#include "formmarkup.h"
#include "shell/wizardrun.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace wizards {

class SwatchButton;

class FormDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // recipient: the address the second step starts with; scriptAddress: the form-to-mail script.
    FormDialog(const QString& recipient, const QString& scriptAddress, QWidget* parent = nullptr);

    // The form to insert, once confirmed.
    QString markup() const { return markup_; }

private:
    QWidget* buildFirstStep();
    QWidget* buildSecondStep();
    void next();
    void recipientChanged(const QString& text);
    void pickColour(SwatchButton* swatch);

    QString recipient_;
    QString scriptAddress_;
    QStackedWidget* steps_;
    QRadioButton* plainForm_;
    QRadioButton* mailForm_;
    QComboBox* action_;
    QRadioButton* post_;
    QLineEdit* recipientEdit_;
    QRadioButton* customConfirmation_;
    QLineEdit* title_;
    SwatchButton* background_;
    SwatchButton* text_;
    QLineEdit* confirmationAddress_;
    QPushButton* next_;
    QString markup_;
};

class ExistingFormDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    explicit ExistingFormDialog(QWidget* parent = nullptr);
    // "Continuer/modifier le formulaire existant" rather than "Créer un autre formulaire".
    bool continueExisting() const;

private:
    QRadioButton* continue_;
};

}  // namespace wizards
