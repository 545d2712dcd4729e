/*
 * Two modal dialogs of the image map editor. Each has a line edit and a browse button that asks
 * for an HTML page and writes the caller's relativeLink conversion of it into the edit. okCancel
 * wires only Cancel, leaving each dialog to decide what OK does. ZoneLinkDialog copies its edit
 * into link_ only on OK, and its close box ends the dialog as accepted with an empty link.
 * MapOptionsDialog's getters read its edits directly, so they are read after the dialog ends.
 */
#include "mapdialogs.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "fieldhelpers.h"
#include "shell/filedialogs.h"

namespace wizards {

using namespace fields;

namespace {

struct OkCancel {
    QDialogButtonBox* box;
    QPushButton* ok;
};

// OK is the default button, so Enter presses it. Its clicked signal is left to the caller.
OkCancel okCancel(QDialog* dialog) {
    auto* box = new QDialogButtonBox;
    QPushButton* ok = box->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(QStringLiteral("A&nnuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {box, ok};
}

// Both browse buttons open through this, differing only in their filter text.
QString askPage(QWidget* parent, const QString& filter) {
    return shell::askOpenFile(parent, {QStringLiteral("Ouvrir"), QString(), filter, QString()});
}

}  // namespace

ZoneLinkDialog::ZoneLinkDialog(std::function<QString(const QString&)> relativeLink, QWidget* parent)
    : QDialog(parent), relativeLink_(std::move(relativeLink)) {
    setObjectName(QStringLiteral("TForm17"));
    setWindowTitle(QStringLiteral("Lien"));
    setModal(true);
    edit_ = lineEdit("linkEdit");
    edit_->setMinimumWidth(280);
    auto* browse = browseButton("browseLinkButton", QStringLiteral("Choisir la page liée"));
    connect(browse, &QToolButton::clicked, this, &ZoneLinkDialog::browse);
    const OkCancel buttons = okCancel(this);
    // link_ is set only on OK. Cancel leaves it as it was, empty for a new dialog.
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        link_ = edit_->text();
        accept();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(edit_, 1);
    row->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFor(QStringLiteral("&Lien vers :"), edit_));
    layout->addLayout(row);
    layout->addWidget(buttons.box);
}

// The close box counts as acceptance with an empty link, not as cancellation. link_ is cleared
// first, so a caller checking the result still reads an empty link.
void ZoneLinkDialog::closeEvent(QCloseEvent* event) {
    link_.clear();
    done(QDialog::Accepted);
    event->accept();
}

void ZoneLinkDialog::browse() {
    // An empty answer, taken as no choice, leaves the edit unchanged.
    const QString chosen = askPage(this, QStringLiteral("Web pages(*.htm;*.html)|*.htm;*.html"));
    if (!chosen.isEmpty())
        edit_->setText(relativeLink_(chosen));
}

MapOptionsDialog::MapOptionsDialog(const QString& comment, const std::optional<QString>& defaultLink,
                                   std::function<QString(const QString&)> relativeLink, QWidget* parent)
    : QDialog(parent), relativeLink_(std::move(relativeLink)) {
    setObjectName(QStringLiteral("TForm38"));
    setWindowTitle(QStringLiteral("Options complémentaires"));
    setModal(true);
    comment_ = lineEdit("commentEdit");
    comment_->setText(comment);
    defaultLink_ = lineEdit("defaultLinkEdit");
    // A missing default link and an empty one look the same here.
    defaultLink_->setText(defaultLink.value_or(QString()));
    auto* browse = browseButton("browseDefaultLinkButton", QStringLiteral("Choisir la page par défaut"));
    connect(browse, &QToolButton::clicked, this, &MapOptionsDialog::browse);
    auto* note = new QLabel(QStringLiteral(
        "(Destination cible lors d'un clic dans une zone sans lien défini ou lors d'un clic sur la frontière peu "
        "précise de 2 zones)"));
    note->setObjectName(QStringLiteral("defaultLinkNote"));
    note->setWordWrap(true);
    const OkCancel buttons = okCancel(this);
    // OK accepts directly; comment() and defaultLink() then return whatever the edits hold.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(defaultLink_, 1);
    row->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFor(QStringLiteral("&Commentaires de l'image réactive :"), comment_));
    layout->addWidget(comment_);
    layout->addWidget(labelFor(QStringLiteral("&Lien par défaut :"), defaultLink_));
    layout->addLayout(row);
    layout->addWidget(note);
    layout->addWidget(buttons.box);
    setMinimumWidth(440);
}

QString MapOptionsDialog::comment() const {
    return comment_->text();
}

QString MapOptionsDialog::defaultLink() const {
    return defaultLink_->text();
}

void MapOptionsDialog::browse() {
    // Same rule as ZoneLinkDialog::browse: an empty answer keeps the current text.
    const QString chosen = askPage(this, QStringLiteral("HTML pages (*.htm;*.html)|*.htm;*.html"));
    if (!chosen.isEmpty())
        defaultLink_->setText(relativeLink_(chosen));
}

}  // namespace wizards
