#include "customtagdialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/boxes.h"

namespace customtags {

namespace {

QPlainTextEdit* tagTextBox(const char* name, const QString& accessibleName) {
    auto* box = new QPlainTextEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the box, so that every control is reached from the keyboard.
    box->setTabChangesFocus(true);
    box->setAccessibleName(accessibleName);
    box->setMinimumHeight(80);
    return box;
}

}  // namespace

CustomTagDialog::CustomTagDialog(QString folder, QWidget* parent)
    : shell::WizardDialog(parent), folder_(std::move(folder)) {
    setObjectName(QStringLiteral("customTagDialog"));
    setWindowTitle(QStringLiteral("Balise personnalisée"));
    setModal(true);
    setSizeGripEnabled(true);

    nameEdit_ = new QLineEdit(QStringLiteral("(Sans nom)"));
    nameEdit_->setObjectName(QStringLiteral("nameEdit"));
    startEdit_ = tagTextBox("startEdit", QStringLiteral("Balise de début"));
    endEdit_ = tagTextBox("endEdit", QStringLiteral("Balise de fin"));

    auto* nameLabel = new QLabel(QStringLiteral("&Description :"));
    nameLabel->setBuddy(nameEdit_);
    auto* startLabel = new QLabel(QStringLiteral("Balise de &début :"));
    startLabel->setBuddy(startEdit_);
    auto* endLabel = new QLabel(QStringLiteral("Balise de &fin :"));
    endLabel->setBuddy(endEdit_);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("A&nnuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QPushButton* help = buttons->addButton(QStringLiteral("&Aide"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("helpButton"));
    connect(ok, &QPushButton::clicked, this, &CustomTagDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("balises_personnalisees.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(nameEdit_);
    layout->addWidget(startLabel);
    layout->addWidget(startEdit_, 1);
    layout->addWidget(endLabel);
    layout->addWidget(endEdit_, 1);
    layout->addWidget(buttons);
    resize(420, 360);
    nameEdit_->selectAll();
}

void CustomTagDialog::fill(const QString& name, const TagTexts& texts) {
    newTag_ = false;
    nameEdit_->setText(name);
    nameEdit_->selectAll();
    startEdit_->setPlainText(texts.start);
    endEdit_->setPlainText(texts.end);
}

// The name becomes two file names: a name that cannot be one is refused before anything is
// written, and the dialog stays open when a file cannot be written.
void CustomTagDialog::confirm() {
    const QString name = nameEdit_->text().trimmed();
    if (const QString problem = tagNameProblem(name); !problem.isEmpty()) {
        shell::errorBox(this, problem);
        nameEdit_->setFocus();
        return;
    }
    const TagTexts texts{startEdit_->toPlainText(), endEdit_->toPlainText()};
    // Tags of one name share their texts: a new tag left empty under a name that has texts on
    // disk (another tag's, or a deleted one's) takes them rather than wiping them.
    const bool keepKnownTexts = newTag_ && texts.start.isEmpty() && texts.end.isEmpty() &&
                                (QFileInfo::exists(startTextPath(folder_, name)) ||
                                 QFileInfo::exists(endTextPath(folder_, name)));
    QString error;
    if (!keepKnownTexts && !writeTagTexts(folder_, name, texts, &error)) {
        shell::errorBox(this, error);
        return;
    }
    name_ = name;
    accept();
}

}  // namespace customtags
