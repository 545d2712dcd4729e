#include "internallinkdialog.h"
#include "wizardbuttons.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizards {

InternalLinkDialog::InternalLinkDialog(const QStringList& pageLines, QWidget* parent) : shell::WizardDialog(parent) {
    setObjectName(QStringLiteral("TForm19"));
    setWindowTitle(QStringLiteral("Lien interne au document"));
    setModal(true);

    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("anchorNameEdit"));
    auto* nameLabel = new QLabel(QStringLiteral("Nom du nouveau lien :"));
    nameLabel->setBuddy(name_);

    lineGroup_ = new QGroupBox(QStringLiteral("Choix de la ligne de destination du lien"));
    lineGroup_->setObjectName(QStringLiteral("lineGroup"));
    lines_ = new QListWidget;
    lines_->setObjectName(QStringLiteral("lineList"));
    lines_->setAccessibleName(QStringLiteral("Lignes de la page"));
    lines_->setUniformItemSizes(true);
    // Long lines scroll rather than lose their end: the end is often what tells lines apart.
    lines_->setTextElideMode(Qt::ElideNone);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lines_->addItems(pageLines);
    // With uniform sizes the list measures its first line only: that line is given the width of
    // the longest, so the scroll bar reaches the end of every line.
    if (lines_->count() > 0) {
        const QFontMetrics metrics = lines_->fontMetrics();
        int widest = 0;
        for (const QString& line : pageLines) widest = std::max(widest, metrics.horizontalAdvance(line));
        lines_->item(0)->setSizeHint(QSize(widest + 2 * metrics.averageCharWidth(), lines_->sizeHintForRow(0)));
    }
    auto* groupLayout = new QVBoxLayout(lineGroup_);
    groupLayout->addWidget(lines_);
    lineGroup_->setVisible(false);
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& text) { lineGroup_->setVisible(!text.isEmpty()); });

    const WizardButtons buttons = makeWizardButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("liens_internes.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(name_);
    layout->addWidget(lineGroup_, 1);
    layout->addStretch();  // takes the room of the hidden line list
    layout->addWidget(buttons.box);
    resize(520, 420);
}

QString InternalLinkDialog::anchorName() const {
    return name_->text();
}

int InternalLinkDialog::destinationLine() const {
    const QList<QListWidgetItem*> selected = lines_->selectedItems();
    return selected.isEmpty() ? -1 : lines_->row(selected.first());
}

}  // namespace wizards
