/*
 * Builds the modal, always-on-top find or replace dialog and hands its entries to the caller after
 * it closes. The constructor lays out the text combos, the option check boxes and the origin radio
 * buttons. updateButtons keeps the action buttons usable only while there is search text. finish
 * records the chosen action, adds the typed texts to their combos' histories and accepts. The
 * caller then reads the action, texts, options and scope; closing through "Fermer" rejects and
 * leaves the action at Closed.
 */
#include "finddialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "pageeditor.h"

namespace shell {

namespace {

// Editable combo that never adds typed text by itself; remember keeps the history instead.
QComboBox* textCombo(const char* name) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(28);
    return combo;
}

// Puts the current text at the top of the list unless an item already matches it exactly, case
// included, so "Abc" and "abc" become two items.
void remember(QComboBox* combo) {
    const QString text = combo->currentText();
    if (combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        combo->insertItem(0, text);
}

}  // namespace

SearchDialog::SearchDialog(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
    const bool replacing = kind == Kind::Replace;
    setObjectName(replacing ? QStringLiteral("replaceDialog") : QStringLiteral("findDialog"));
    setWindowTitle(replacing ? QStringLiteral("Remplacement de texte")
                             : QStringLiteral("Recherche de texte"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);

    auto* texts = new QFormLayout;
    search_ = textCombo("searchText");
    auto* searchLabel = new QLabel(QStringLiteral("&Chercher :"));
    searchLabel->setBuddy(search_);
    texts->addRow(searchLabel, search_);
    // Only the replace kind has a replacement combo; replace_ stays null otherwise, and both
    // replacement and finish check for that.
    if (replacing) {
        replace_ = textCombo("replaceText");
        auto* replaceLabel = new QLabel(QStringLiteral("Rem&placer par :"));
        replaceLabel->setBuddy(replace_);
        texts->addRow(replaceLabel, replace_);
    }

    auto* optionsBox = new QGroupBox(QStringLiteral("Options"));
    auto* optionsLayout = new QVBoxLayout(optionsBox);
    matchCase_ = new QCheckBox(QStringLiteral("Différencier MAJ/min"));
    matchCase_->setObjectName(QStringLiteral("matchCase"));
    wholeWords_ = new QCheckBox(QStringLiteral("Mots entiers"));
    wholeWords_->setObjectName(QStringLiteral("wholeWords"));
    regularExpression_ = new QCheckBox(QStringLiteral("Expressions régulières"));
    regularExpression_->setObjectName(QStringLiteral("regularExpression"));
    for (QCheckBox* box : {matchCase_, wholeWords_, regularExpression_}) optionsLayout->addWidget(box);

    auto* originBox = new QGroupBox(QStringLiteral("Origine"));
    auto* originLayout = new QVBoxLayout(originBox);
    fromCursor_ = new QRadioButton(QStringLiteral("Depuis le curseur"));
    fromCursor_->setObjectName(QStringLiteral("fromCursor"));
    wholeScope_ = new QRadioButton(QStringLiteral("Toute la portée"));
    wholeScope_->setObjectName(QStringLiteral("wholeScope"));
    // Searching the whole scope is the default origin.
    wholeScope_->setChecked(true);
    originLayout->addWidget(fromCursor_);
    originLayout->addWidget(wholeScope_);
    originLayout->addStretch();

    auto* groups = new QHBoxLayout;
    groups->addWidget(optionsBox);
    groups->addWidget(originBox);

    auto* buttons = new QDialogButtonBox;
    ok_ = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    if (replacing) {
        replaceAll_ = buttons->addButton(QStringLiteral("&Tout remplacer"), QDialogButtonBox::ActionRole);
        replaceAll_->setObjectName(QStringLiteral("replaceAllButton"));
        // "Tout remplacer" goes through the same finish as OK, differing only in the action it
        // records.
        connect(replaceAll_, &QPushButton::clicked, this, [this] { finish(ReplaceAll); });
    }
    QPushButton* close = buttons->addButton(QStringLiteral("&Fermer"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(ok_, &QPushButton::clicked, this, [this] { finish(Find); });
    // Rejecting bypasses finish, so action_ keeps its initial Closed.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(texts);
    layout->addLayout(groups);
    layout->addWidget(buttons);

    connect(search_, &QComboBox::editTextChanged, this, &SearchDialog::updateButtons);
    // Run once so both buttons start disabled while the search text is empty.
    updateButtons();
}

void SearchDialog::updateButtons() {
    const bool hasText = !search_->currentText().isEmpty();
    ok_->setEnabled(hasText);
    if (replaceAll_)
        replaceAll_->setEnabled(hasText);
}

void SearchDialog::finish(Action action) {
    // Nothing is recorded or accepted without a search text.
    if (search_->currentText().isEmpty())
        return;
    remember(search_);
    if (replace_)
        remember(replace_);
    // Set before accept, so the action is in place by the time exec returns to the caller.
    action_ = action;
    accept();
}

QString SearchDialog::searchText() const {
    return search_->currentText();
}
QString SearchDialog::replacement() const {
    return replace_ ? replace_->currentText() : QString();
}

int SearchDialog::options() const {
    // Combines the ticked boxes as bit flags; for example, case and regular expression ticked give
    // MatchCase | RegularExpression.
    int flags = 0;
    if (matchCase_->isChecked())
        flags |= MatchCase;
    if (wholeWords_->isChecked())
        flags |= WholeWords;
    if (regularExpression_->isChecked())
        flags |= RegularExpression;
    return flags;
}

// False means the search starts at the cursor, the only other origin.
bool SearchDialog::wholeScope() const {
    return wholeScope_->isChecked();
}

}  // namespace shell
