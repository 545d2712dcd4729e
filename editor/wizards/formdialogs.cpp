/*
 * Builds the two form dialogs. FormDialog is a two-step wizard in a stacked widget. Step one
 * chooses a plain form (action and method) or a form whose data a server script mails. Next either
 * ends there with the plain form's markup or moves to step two, where the recipient and the
 * confirmation page are gathered into the mail form's markup. ExistingFormDialog only asks whether
 * to continue the form already there or make another, and reports the choice through
 * continueExisting.
 */
#include "formdialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "swatchbutton.h"
#include "wizardbuttons.h"

namespace wizards {

namespace {

// Both dialogs open the same help page.
const QString kHelpTopic = QStringLiteral("formulaires.htm");

// Sets the object name tests find a widget by and hands the widget back, so it can be named where
// it is made.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A wrapping label for the explanatory paragraphs, so they do not widen the dialog to their full
// length.
QLabel* note(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// A label whose shortcut letter moves the focus to buddy.
QLabel* labelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

FormDialog::FormDialog(const QString& recipient, const QString& scriptAddress, QWidget* parent)
    : shell::WizardDialog(parent), recipient_(recipient), scriptAddress_(scriptAddress) {
    setObjectName(QStringLiteral("TForm18"));
    setWindowTitle(QStringLiteral("Formulaires"));
    setModal(true);

    steps_ = named(new QStackedWidget, "steps");
    steps_->addWidget(buildFirstStep());
    steps_->addWidget(buildSecondStep());

    auto* buttons = new QDialogButtonBox;
    // One Next button serves both steps. It is the default, so Enter advances. Only its clicked
    // signal is connected, not the box's accepted, so next() decides whether to close.
    next_ = named(buttons->addButton(QStringLiteral("&Etape suivante"), QDialogButtonBox::AcceptRole),
                  "nextButton");
    next_->setDefault(true);
    auto* cancel =
        named(buttons->addButton(QStringLiteral("A&nnuler"), QDialogButtonBox::RejectRole), "cancelButton");
    auto* help = named(buttons->addButton(QStringLiteral("&Aide"), QDialogButtonBox::HelpRole), "helpButton");
    connect(next_, &QPushButton::clicked, this, &FormDialog::next);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(kHelpTopic); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(steps_);
    layout->addWidget(buttons);
}

QWidget* FormDialog::buildFirstStep() {
    auto* page = named(new QWidget, "firstStep");
    auto* heading = new QLabel(QStringLiteral("Que souhaitez-vous faire ?   "));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    plainForm_ = named(new QRadioButton(QStringLiteral("Créer un simple formulaire")), "plainFormButton");
    // Plain form and POST are the starting choices.
    plainForm_->setChecked(true);
    action_ = named(new QComboBox, "actionCombo");
    action_->setEditable(true);
    action_->setInsertPolicy(QComboBox::NoInsert);
    action_->addItems({QStringLiteral("http://"), QStringLiteral("mailto:")});
    action_->setMinimumContentsLength(30);
    auto* methods = new QGroupBox(QStringLiteral("Méthode d'envoi"));
    auto* get = named(new QRadioButton(QStringLiteral("GET")), "getButton");
    post_ = named(new QRadioButton(QStringLiteral("POST")), "postButton");
    post_->setChecked(true);
    auto* methodLayout = new QHBoxLayout(methods);
    methodLayout->addWidget(get);
    methodLayout->addWidget(post_);
    methodLayout->addStretch();
    // Working on the plain form's values chooses the plain form.
    connect(action_, &QComboBox::editTextChanged, plainForm_, [this] { plainForm_->setChecked(true); });
    // Each handler uses plainForm_ as its context object; toggled also fires when a method is
    // unchecked, hence the test on on.
    for (QRadioButton* method : {get, post_})
        connect(method, &QRadioButton::toggled, plainForm_, [this](bool on) {
            if (on)
                plainForm_->setChecked(true);
        });

    mailForm_ = named(new QRadioButton(QStringLiteral("Formulaire avec envoi des données par email")),
                      "mailFormButton");

    auto* plainBox = new QWidget;
    auto* plainLayout = new QFormLayout(plainBox);
    plainLayout->setContentsMargins(24, 0, 0, 0);
    plainLayout->addRow(labelFor(QStringLiteral("Action :"), action_), action_);
    plainLayout->addRow(methods);

    auto* mailNotes = new QWidget;
    auto* mailLayout = new QVBoxLayout(mailNotes);
    mailLayout->setContentsMargins(24, 0, 0, 0);
    mailLayout->addWidget(note(QStringLiteral(
        "Un script de formulaire installé sur un serveur web envoie par e-mail les données qu'un "
        "visiteur saisit dans votre formulaire (voir l'aide pour indiquer l'adresse de ce script).")));
    mailLayout->addWidget(note(QStringLiteral(
        "Sélectionnez cette option si vous souhaitez créer un formulaire utilisant de script CGI.")));

    // The two form choices share this group; get and post sit in their own group box, which makes
    // them a separate exclusive pair.
    auto* group = new QButtonGroup(page);
    group->addButton(plainForm_);
    group->addButton(mailForm_);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading);
    layout->addWidget(plainForm_);
    layout->addWidget(plainBox);
    layout->addSpacing(8);
    layout->addWidget(mailForm_);
    layout->addWidget(mailNotes);
    layout->addStretch();
    return page;
}

QWidget* FormDialog::buildSecondStep() {
    auto* page = named(new QWidget, "secondStep");
    recipientEdit_ = named(new QLineEdit, "recipientEdit");
    // Every edit of the recipient enables or disables Next by recipientLooksValid.
    connect(recipientEdit_, &QLineEdit::textChanged, this, &FormDialog::recipientChanged);

    auto* confirmation = new QGroupBox(QStringLiteral("Page de confirmation d'envoi des données :"));
    customConfirmation_ =
        named(new QRadioButton(QStringLiteral("Personnaliser la page de confirmation par défaut")),
              "customConfirmationButton");
    customConfirmation_->setChecked(true);
    // The title starts from a default MailForm's confirmationTitle, so the field and the markup
    // share one default.
    title_ = named(new QLineEdit(MailForm().confirmationTitle), "titleEdit");
    background_ =
        new SwatchButton(QStringLiteral("backgroundSwatch"), QStringLiteral("Couleur du fond"), Qt::white);
    text_ = new SwatchButton(QStringLiteral("textSwatch"), QStringLiteral("Couleur du texte"), Qt::black);
    // Each swatch opens the colour chooser on its own colour.
    for (SwatchButton* swatch : {background_, text_})
        connect(swatch, &QPushButton::clicked, this, [this, swatch] { pickColour(swatch); });
    auto* addressChoice =
        named(new QRadioButton(QStringLiteral("Utiliser l'URL suivante comme page de confirmation :")),
              "confirmationAddressButton");
    confirmationAddress_ = named(new QLineEdit(QStringLiteral("http://")), "confirmationAddressEdit");
    confirmationAddress_->setAccessibleName(QStringLiteral("Adresse de la page de confirmation"));

    auto* custom = new QFormLayout;
    custom->setContentsMargins(24, 0, 0, 0);
    custom->addRow(labelFor(QStringLiteral("Titre de la page :"), title_), title_);
    custom->addRow(labelFor(QStringLiteral("Couleur du fond :"), background_), background_);
    custom->addRow(labelFor(QStringLiteral("Couleur du texte :"), text_), text_);
    auto* address = new QHBoxLayout;
    address->setContentsMargins(24, 0, 0, 0);
    address->addWidget(confirmationAddress_);

    auto* confirmationLayout = new QVBoxLayout(confirmation);
    confirmationLayout->addWidget(note(QStringLiteral(
        "La page de confirmation est la page à laquelle est renvoyé le visiteur de votre site lorsqu'il a "
        "cliqué sur le bouton \"envoyer\" de votre formulaire.")));
    confirmationLayout->addWidget(customConfirmation_);
    confirmationLayout->addLayout(custom);
    confirmationLayout->addWidget(addressChoice);
    confirmationLayout->addLayout(address);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        labelFor(QStringLiteral("Adresse e-mail  de réception des données du formulaire :"), recipientEdit_));
    layout->addWidget(recipientEdit_);
    layout->addWidget(confirmation);
    layout->addStretch();
    return page;
}

void FormDialog::pickColour(SwatchButton* swatch) {
    // An empty result from the chooser leaves the swatch unchanged.
    if (const auto colour = chooseColour(this, swatch->colour()))
        swatch->setColour(*colour);
}

void FormDialog::recipientChanged(const QString& text) {
    next_->setEnabled(recipientLooksValid(text));
}

void FormDialog::next() {
    // Step one with the plain form ends the dialog at once; markup_ is built from the action text
    // and the checked method.
    if (steps_->currentIndex() == 0 && plainForm_->isChecked()) {
        markup_ = plainFormMarkup(
            PlainForm{action_->currentText(), post_->isChecked() ? FormMethod::Post : FormMethod::Get});
        accept();
        return;
    }
    if (steps_->currentIndex() == 0) {
        steps_->setCurrentIndex(1);
        // The field is filled from the recipient given to the constructor.
        recipientEdit_->setText(recipient_);
        // An address from the settings that is empty or not an address does not let the form go.
        recipientChanged(recipientEdit_->text());
        recipientEdit_->setFocus();
        return;
    }
    // Reached on step two only while Next is enabled, that is, when recipientLooksValid accepted
    // the field.
    MailForm form;
    form.scriptAddress = scriptAddress_;
    form.recipient = recipientEdit_->text();
    form.customConfirmation = customConfirmation_->isChecked();
    form.confirmationTitle = title_->text();
    form.background = background_->colour();
    form.text = text_->colour();
    // Both confirmation choices are passed whichever is checked, along with customConfirmation.
    form.confirmationAddress = confirmationAddress_->text();
    markup_ = mailFormMarkup(form);
    accept();
}

// ---------------------------------------------------------------------------------------------

ExistingFormDialog::ExistingFormDialog(QWidget* parent) : shell::WizardDialog(parent) {
    // Continue is the default choice; OK accepts directly, and the only result is which radio
    // button is checked.
    setObjectName(QStringLiteral("TForm15"));
    setWindowTitle(QStringLiteral("Formulaire existant détecté !"));
    setModal(true);

    auto* group = new QGroupBox(QStringLiteral("Création de formulaires"));
    continue_ = named(new QRadioButton(QStringLiteral("Continuer/modifier le formulaire existant")),
                      "continueButton");
    continue_->setChecked(true);
    auto* another = named(new QRadioButton(QStringLiteral("Créer un autre formulaire")), "newFormButton");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(continue_);
    groupLayout->addWidget(another);

    const WizardButtons buttons = makeWizardButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.help, &QPushButton::clicked, this, [this] { emit helpRequested(kHelpTopic); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons.box);
}

// True unless "Créer un autre formulaire" was checked; the two buttons share the group box, so
// exactly one is checked.
bool ExistingFormDialog::continueExisting() const {
    return continue_->isChecked();
}

}  // namespace wizards
