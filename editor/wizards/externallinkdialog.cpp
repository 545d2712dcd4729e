/*
 * Builds the external-link dialog's two tabs and keeps their fields in step. Each protocol radio
 * button carries its prefix as a dynamic property; checking one rewrites the link text with that
 * prefix, and browsing is enabled only for Local. Each predefined-target button carries its target
 * and, when checked, fills and locks the target field. showEvent reapplies the checked protocol
 * each time the dialog opens, and confirm copies the link and the target attribute before
 * accepting.
 */
#include "externallinkdialog.h"
#include "wizardbuttons.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "linkmarkup.h"
#include "shell/filedialogs.h"

namespace wizards {

namespace {

// The protocol buttons: what each puts in front of the link ("Local" puts nothing and empties it).
struct Protocol {
    const char* name;
    const char* text;
    // A null prefix marks the local button: no property is set for it, which applyProtocol reads
    // as the Local case.
    const char* prefix;
};
const Protocol kProtocols[] = {
    {"webButton", "WEB", "http://"},      {"ftpButton", "FTP", "ftp://"},
    {"newsButton", "News", "news:"},      {"emailButton", "E-mail", "mailto:"},
    {"fileButton", "Fichier", "file://"}, {"localButton", "Local", nullptr},
};

struct PredefinedTarget {
    const char* name;
    const char* text;
    const char* target;  // nullptr: none, the field stays editable
};
const PredefinedTarget kTargets[] = {
    {"noTargetButton", "Aucune", nullptr},
    {"selfTargetButton", "Lien vers le cadre d'où le lien est appelé", "_self"},
    {"blankTargetButton", "Lien vers une nouvelle fenêtre du navigateur", "_blank"},
    {"topTargetButton", "Lien vers une pleine page pour sortir des cadres", "_top"},
};

// Names of the dynamic properties the radio buttons carry; an unset property reads back as an
// invalid QVariant, which is how Local and "Aucune" are told apart.
const char* kPrefixProperty = "linkPrefix";
const char* kTargetProperty = "frameTarget";

}  // namespace

ExternalLinkDialog::ExternalLinkDialog(std::function<QString(const QString&)> relativeLink, QWidget* parent)
    : shell::WizardDialog(parent), relativeLink_(std::move(relativeLink)) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Ajouter un lien externe"));
    setModal(true);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(buildGeneralTab(), QStringLiteral("Général"));
    tabs->addTab(buildTargetTab(), QStringLiteral("Cible pour cadres"));

    const WizardButtons buttons = makeWizardButtons(this);
    // OK goes through confirm, so link() and targetAttribute() are set before the dialog closes.
    connect(buttons.ok, &QPushButton::clicked, this, &ExternalLinkDialog::confirm);
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("liens_externes.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons.box);
}

QWidget* ExternalLinkDialog::buildGeneralTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("generalTab"));
    auto* group = new QGroupBox(QStringLiteral("Lien vers"));
    auto* groupLayout = new QHBoxLayout(group);
    protocols_ = new QButtonGroup(this);
    for (const Protocol& p : kProtocols) {
        auto* button = new QRadioButton(QString::fromLatin1(p.text));
        button->setObjectName(QString::fromLatin1(p.name));
        if (p.prefix)
            button->setProperty(kPrefixProperty, QString::fromLatin1(p.prefix));
        else
            local_ = button;
        protocols_->addButton(button);
        groupLayout->addWidget(button);
        // On toggled, not clicked: a screen reader checks the button without a click.
        connect(button, &QRadioButton::toggled, this, [this, button](bool on) {
            if (on)
                applyProtocol(button);
        });
    }
    {
        const QSignalBlocker quiet(local_);  // the link field is not built yet; showing applies it
        local_->setChecked(true);
    }

    linkText_ = new QComboBox;
    linkText_->setObjectName(QStringLiteral("linkCombo"));
    linkText_->setEditable(true);
    // With NoInsert, pressing Enter in the field does not add its text to the list.
    linkText_->setInsertPolicy(QComboBox::NoInsert);
    linkText_->setMinimumContentsLength(40);
    browse_ = new QToolButton;
    browse_->setObjectName(QStringLiteral("browseButton"));
    browse_->setText(QStringLiteral("..."));
    browse_->setAccessibleName(QStringLiteral("Choisir un fichier"));
    connect(browse_, &QToolButton::clicked, this, &ExternalLinkDialog::browse);
    auto* label = new QLabel(QStringLiteral("Entrez ici le chemin complet du lien :"));
    label->setBuddy(linkText_);
    auto* row = new QHBoxLayout;
    row->addWidget(linkText_, 1);
    row->addWidget(browse_);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addStretch();
    return tab;
}

QWidget* ExternalLinkDialog::buildTargetTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("targetTab"));
    auto* frame = new QGroupBox(QStringLiteral("Spécification du cadre où le document sera chargé"));
    target_ = new QLineEdit;
    target_->setObjectName(QStringLiteral("targetEdit"));
    auto* label = new QLabel(QStringLiteral("Cible ou nom du cadre :"));
    label->setBuddy(target_);
    auto* predefined = new QGroupBox(QStringLiteral("Cible prédéfinie"));
    auto* predefinedLayout = new QVBoxLayout(predefined);
    targets_ = new QButtonGroup(this);
    for (const PredefinedTarget& t : kTargets) {
        // fromUtf8 here, unlike the other strings, since these labels hold accented letters.
        auto* button = new QRadioButton(QString::fromUtf8(t.text));
        button->setObjectName(QString::fromLatin1(t.name));
        if (t.target)
            button->setProperty(kTargetProperty, QString::fromLatin1(t.target));
        targets_->addButton(button);
        predefinedLayout->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this, button](bool on) {
            if (on)
                applyPredefinedTarget(button);
        });
    }
    // Checking "Aucune" fires its toggled handler at once, leaving the target field empty and
    // editable; target_ already exists here, unlike the link field during the protocol loop.
    targets_->buttons().first()->setChecked(true);

    auto* frameLayout = new QVBoxLayout(frame);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(target_, 1);
    frameLayout->addLayout(row);
    frameLayout->addWidget(predefined);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(frame);
    layout->addStretch();
    return tab;
}

void ExternalLinkDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The link is cleared on each showing before the protocol is applied, so a prefix protocol
    // starts from an empty link and Local opens empty.
    linkText_->setEditText(QString());
    if (auto* selected = qobject_cast<QRadioButton*>(protocols_->checkedButton()))
        applyProtocol(selected);
}

void ExternalLinkDialog::applyProtocol(QRadioButton* button) {
    const QVariant prefix = button->property(kPrefixProperty);
    // No prefix property means Local: the link is emptied and browsing for a file is allowed.
    if (!prefix.isValid()) {
        linkText_->setEditText(QString());
        browse_->setEnabled(true);
        return;
    }
    // withLinkPrefix gets what is already typed and the new prefix, so switching protocols works
    // on the current text; browsing stays available only under Local.
    linkText_->setEditText(withLinkPrefix(linkText_->currentText(), prefix.toString()));
    browse_->setEnabled(false);
}

void ExternalLinkDialog::applyPredefinedTarget(QRadioButton* button) {
    const QVariant target = button->property(kTargetProperty);
    // A predefined target fills the field and disables it; "Aucune" empties it and lets a frame
    // name be typed.
    target_->setText(target.isValid() ? target.toString() : QString());
    target_->setEnabled(!target.isValid());
}

void ExternalLinkDialog::browse() {
    const QString chosen = shell::askOpenFile(
        this, {QStringLiteral("Ouvrir"), QString(),
               QStringLiteral(
                   "HTML pages(*.htm;*.html)|*.htm;*.html|Graphic files|*.gif;*.jpeg;*.jpg;*.avi;*.mov;*.bmp|"
                   "Sound files|*.avi;*.mov;*.aiff;*.wav;*.mid;*.au;*.mp3|All files (*.*)|*"),
               QString()});
    // Cancelling the chooser leaves the link as it was.
    if (chosen.isEmpty())
        return;
    // relativeLink_ turns the chosen path into the link text; the protocol stays Local, since
    // browse_ is enabled only there.
    linkText_->setEditText(relativeLink_(chosen));
}

void ExternalLinkDialog::confirm() {
    link_ = linkText_->currentText();
    // The typed or predefined target goes through targetAttribute, which builds the stored
    // attribute text; an empty field is passed as it is.
    targetAttribute_ = wizards::targetAttribute(target_->text());
    accept();
}

}  // namespace wizards
