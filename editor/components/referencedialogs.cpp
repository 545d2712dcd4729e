/*
 * Shows the HTML tag reference in two forms that share one lookup and the same display widgets.
 * HierarchicalReferenceDialog browses tags grouped by category in a tree. Choosing a leaf fills a
 * read-only syntax box and a description label from lookUpTag, and insertion hands the syntax and
 * the caller's current selection to referenceInsertion, then passes the result back through a
 * callback. InteractiveReference is an embeddable panel where a typed tag name is looked up the
 * same way; its insert button only emits the syntax and leaves the placement to whoever listens.
 */
#include "referencedialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "htmlreference.h"

namespace components {

namespace {

QFont boldArial() {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    return font;
}

// The syntax lines run long: the box wraps them and shows a few lines at once.
QPlainTextEdit* syntaxBox(const QString& name) {
    auto* box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(boldArial());
    box->setMinimumWidth(320);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The height is fixed at four lines of the font plus 12 pixels: a line spacing of 16 gives 16
    // × 4 + 12 = 76 pixels. Longer syntax scrolls inside the box.
    box->setFixedHeight(QFontMetrics(box->font()).lineSpacing() * 4 + 12);
    return box;
}

QLabel* descriptionLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The description can be selected with the mouse for copying but not edited, and it keeps a
    // height of at least 48 pixels even when empty.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 128));  // navy
    label->setPalette(colours);
    label->setMinimumHeight(48);
    return label;
}

}  // namespace

// The two callbacks tie the dialog to an editor without depending on it. selectedText is asked at
// each insertion, and replaceSelection receives the text that takes the selection's place.
HierarchicalReferenceDialog::HierarchicalReferenceDialog(std::function<QString()> selectedText,
                                                         std::function<void(const QString&)> replaceSelection,
                                                         QWidget* parent)
    : shell::WizardDialog(parent),
      selectedText_(std::move(selectedText)),
      replaceSelection_(std::move(replaceSelection)) {
    setObjectName(QStringLiteral("TForm42"));
    setWindowTitle(QStringLiteral("Référence du langage HTML (norme 4.0)"));
    setModal(true);

    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("referenceTree"));
    tree_->setHeaderHidden(true);
    tree_->setAccessibleName(QStringLiteral("Balises HTML par catégorie"));
    tree_->setMinimumSize(220, 320);
    const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon tag = style()->standardIcon(QStyle::SP_FileIcon);
    // The tree has three levels: the root, one node per category from referenceCategories(), and
    // one leaf per tag name. showNode tells them apart by their children and parent. Only the root
    // starts expanded.
    auto* root = new QTreeWidgetItem(tree_, {kReferenceRoot});
    root->setIcon(0, style()->standardIcon(QStyle::SP_DriveHDIcon));
    for (const ReferenceCategory& category : referenceCategories()) {
        auto* node = new QTreeWidgetItem(root, {category.name});
        node->setIcon(0, folder);
        for (const QString& name : category.tags) (new QTreeWidgetItem(node, {name}))->setIcon(0, tag);
    }
    root->setExpanded(true);

    syntax_ = syntaxBox(QStringLiteral("syntaxBox"));
    description_ = descriptionLabel(QStringLiteral("descriptionLabel"));
    auto* syntaxCaption = new QLabel(QStringLiteral("  Syntaxe :"));
    syntaxCaption->setBuddy(syntax_);
    auto* descriptionCaption = new QLabel(QStringLiteral("  Description :"));
    description_->setAccessibleName(QStringLiteral("Description"));

    auto* help = new QPushButton(QStringLiteral("&Aide"));
    help->setObjectName(QStringLiteral("helpButton"));
    help->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("&Fermer"));
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    auto* insertButton = new QPushButton(QStringLiteral("&Insérer dans la page"));
    insertButton->setObjectName(QStringLiteral("insertButton"));
    insertButton->setDefault(true);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("reference_html.htm")); });
    // Closing rejects the dialog; insertion does not close it.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(insertButton, &QPushButton::clicked, this, &HierarchicalReferenceDialog::insert);
    // Only the new current item is used; the previous one is ignored.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { showNode(item); });

    auto* right = new QVBoxLayout;
    right->addWidget(syntaxCaption);
    right->addWidget(syntax_);
    right->addSpacing(8);
    right->addWidget(descriptionCaption);
    right->addWidget(description_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(insertButton);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tree_);
    layout->addLayout(right, 1);
    resize(720, 380);
}

// Both accessors read the widgets, so they return what is shown now.
QString HierarchicalReferenceDialog::syntax() const {
    return syntax_->toPlainText();
}

QString HierarchicalReferenceDialog::description() const {
    return description_->text();
}

bool HierarchicalReferenceDialog::selectNode(const QString& text) {
    // Searches every level for a caption equal to text and takes the first match in tree order.
    // Making it current triggers showNode through currentItemChanged. Returns false and leaves the
    // current item unchanged when nothing matches.
    const QList<QTreeWidgetItem*> found = tree_->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    tree_->setCurrentItem(found.first());
    return true;
}

// The root and the categories hold no syntax; a tag's node is looked up as if typed after "<".
void HierarchicalReferenceDialog::showNode(QTreeWidgetItem* item) {
    if (!item || item->childCount() > 0 || !item->parent()) {
        syntax_->clear();
        description_->clear();
        return;
    }
    // The leaf "TABLE", for example, is looked up as "<TABLE", the same form InteractiveReference
    // builds from typed text.
    const LookupResult found = lookUpTag(QStringLiteral("<") + item->text(0));
    syntax_->setPlainText(found.syntax);
    description_->setText(found.description);
}

void HierarchicalReferenceDialog::insert() {
    // Does nothing while the syntax box is empty: the root, a category, or a tag the lookup did
    // not fill. Otherwise referenceInsertion combines the syntax with the selection as it is at
    // this click, and the result replaces that selection.
    if (syntax_->toPlainText().isEmpty())
        return;
    replaceSelection_(referenceInsertion(syntax_->toPlainText(), selectedText_()));
}

InteractiveReference::InteractiveReference(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("interactiveReference"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    // The pale yellow of the window: colour value 14220540 ($D8FCFC read as blue, green, red).
    colours.setColor(QPalette::Window, QColor(0xFC, 0xFC, 0xD8));
    setPalette(colours);

    input_ = new QLineEdit;
    input_->setObjectName(QStringLiteral("tagInput"));
    input_->setToolTip(QStringLiteral("Indiquez une balise HTML"));
    input_->setAccessibleName(QStringLiteral("Indiquez une balise HTML"));
    auto* info = new QPushButton(QStringLiteral("Info..."));
    info->setObjectName(QStringLiteral("infoButton"));
    info->setToolTip(QStringLiteral("Cliquez pour obtenir sa syntaxe et une description"));
    auto* insert = new QToolButton;
    insert->setObjectName(QStringLiteral("insertSyntaxButton"));
    insert->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    insert->setToolTip(QStringLiteral("Insérer la syntaxe dans la page"));
    insert->setAccessibleName(QStringLiteral("Insérer la syntaxe dans la page"));
    syntax_ = syntaxBox(QStringLiteral("syntaxBox"));
    syntax_->setToolTip(QStringLiteral("Syntaxe complète"));
    syntax_->setAccessibleName(QStringLiteral("Syntaxe complète"));
    description_ = descriptionLabel(QStringLiteral("descriptionLabel"));
    description_->setToolTip(QStringLiteral("Description de la balise"));
    description_->setAccessibleName(QStringLiteral("Description de la balise"));

    // Enter in the input and the Info button run the same lookup.
    connect(input_, &QLineEdit::returnPressed, this, &InteractiveReference::lookUp);
    connect(info, &QPushButton::clicked, this, &InteractiveReference::lookUp);
    // Emits the syntax box as it stands, which may be empty; the receiver decides where it goes.
    connect(insert, &QToolButton::clicked, this, [this] { emit insertRequested(syntax_->toPlainText()); });

    auto* top = new QHBoxLayout;
    top->addWidget(input_, 1);
    top->addWidget(info);
    top->addWidget(insert);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(syntax_);
    layout->addWidget(description_);
}

QString InteractiveReference::syntax() const {
    return syntax_->toPlainText();
}

QString InteractiveReference::description() const {
    return description_->text();
}

void InteractiveReference::lookUp() {
    // Each lookup replaces both fields with what lookUpTag returns for "<" plus the typed text, so
    // "img" is looked up as "<img".
    const LookupResult found = lookUpTag(QStringLiteral("<") + input_->text());
    syntax_->setPlainText(found.syntax);
    description_->setText(found.description);
}

}  // namespace components
