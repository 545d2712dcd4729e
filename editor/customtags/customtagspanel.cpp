/*
 * Shows the tree of custom tags, which is stored as a file of (level, name) lines in "perso/", and
 * wraps the page's selection in the texts of a tag. Reading goes load, then readTreeText, then
 * fill and addNode; writing goes lines, then treeText, then save, and every command calls changed
 * to write the tree at once. The filling_ flag marks changes made from code, so that onItemChanged
 * reacts only to a rename the user makes in place. Each node's kind comes from its depth through
 * nodeKindAt.
 */
#include "customtagspanel.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "customtagdialog.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "shell/boxes.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/wizardrun.h"

namespace customtags {

namespace {

const QString kMissingQuestion = QStringLiteral(
    "Le fichier des balises personnalisées n'existe pas. Voulez-vous que Tramelle reconstruise le "
    "fichier original ?");
const QString kIncorrectQuestion = QStringLiteral(
    "Attention : le fichier des balises personnalisées est incorrect. Voulez-vous que Tramelle "
    "reconstruise le fichier original ?");
// The name a new folder gets. It is saved at once and then opened for editing.
const QString kNewFolderName = QStringLiteral("sans nom");
const QString kHelpTopic = QStringLiteral("balises_personnalisees.htm");
// The name a folder had before it was edited in place, to go back to when it is emptied.
constexpr int kNameBeforeEditRole = Qt::UserRole + 2;

// The root's picture is a file in the resources folder; the others come from the current style.
QIcon pictureIcon(Picture picture) {
    QStyle* style = QApplication::style();
    switch (picture) {
        case RootPicture:
            return QIcon(platform::resourcesFolder() + QStringLiteral("icones/perso.png"));
        case FolderClosedPicture:
            return style->standardIcon(QStyle::SP_DirClosedIcon);
        case FolderOpenPicture:
            return style->standardIcon(QStyle::SP_DirOpenIcon);
        case TagPicture:
            return style->standardIcon(QStyle::SP_FileIcon);
    }
    // Reached only by a value outside the enum, which gets an empty icon.
    return {};
}

// A new user's program folder has no "perso/" yet: it gets the shipped tags, as the rest of the
// program folder got its files, and nobody is asked anything.
void seedShippedTags(const QString& folder) {
    // Only plain files are copied; subfolders of the shipped folder are not.
    const QString shipped = platform::resourcesFolder() + QStringLiteral("home/perso/");
    QDir().mkpath(folder);
    for (const QFileInfo& file : QDir(shipped).entryInfoList(QDir::Files)) {
        const QString target = folder + file.fileName();
        QByteArray bytes;
        // An existing file is never overwritten. A shipped file that cannot be read is skipped,
        // and the result of the write is not checked.
        if (!QFileInfo::exists(target) && platform::readWholeFile(file.filePath(), &bytes))
            platform::writeFileAtomically(target, bytes);
    }
}

// Only Yes counts; any other answer is taken as No.
bool ask(QWidget* parent, platform::BoxKind kind, const QString& question) {
    return shell::askBox(parent, kind, question, platform::BoxButtons::YesNo) == platform::BoxAnswer::Yes;
}

// Parent before children, depth first: this is the order that fill reads, so lines() gives back
// the tree as it was built.
void forEachItem(QTreeWidgetItem* item, const std::function<void(QTreeWidgetItem*)>& act) {
    act(item);
    for (int i = 0; i < item->childCount(); ++i) forEachItem(item->child(i), act);
}

}  // namespace

// Counts the ancestors: a top-level item is 0, its child is 1, and that child's child is 2.
int levelOf(const QTreeWidgetItem* item) {
    int level = 0;
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent()) ++level;
    return level;
}

QString CustomTagsPanel::folder() {
    return platform::programFolder() + QStringLiteral("perso/");
}

CustomTagsPanel::CustomTagsPanel(shell::EditorHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("customTagsPanel"));
    auto* help = new QToolButton;
    help->setObjectName(QStringLiteral("customTagsHelpButton"));
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip(QStringLiteral("Aide sur les balises personnalisées"));
    help->setAccessibleName(QStringLiteral("Aide sur les balises personnalisées"));
    connect(help, &QToolButton::clicked, this, [this] { host_.showHelpTopic(kHelpTopic); });

    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("customTagsTree"));
    tree_->setHeaderHidden(true);
    tree_->setAccessibleName(QStringLiteral("Balises personnalisées"));
    // Double-click does not start an edit; it stays free to use a tag. Renaming starts from the
    // edit key or from editItem.
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The tree stays disabled until install's handler sees an active page.
    tree_->setEnabled(false);
    connect(tree_, &QWidget::customContextMenuRequested, this, &CustomTagsPanel::showContextMenu);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (nodeKindAt(levelOf(item)) == NodeKind::Tag)
            useTag(item);
    });
    // A folder's picture follows its state, however it was expanded or collapsed.
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (levelOf(item) == 1)
            setPicture(item, FolderOpenPicture);
    });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (levelOf(item) == 1)
            setPicture(item, FolderClosedPicture);
    });
    connect(tree_, &QTreeWidget::itemChanged, this, &CustomTagsPanel::onItemChanged);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(help);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(tree_, 1);
    buildContextMenu();
}

// ---------------------------------------------------------------------------------------------
// The tree file

void CustomTagsPanel::loadAtStart() {
    // The shipped tags are copied only when the whole folder is missing. If the user deleted only
    // the tree file, they are asked to rebuild it instead. Answering No, or a failed rebuild,
    // returns with the tree empty.
    const QString persoFolder = folder();
    if (!QFileInfo::exists(treeFilePath(persoFolder))) {
        if (!QFileInfo::exists(persoFolder))
            seedShippedTags(persoFolder);
        if (!QFileInfo::exists(treeFilePath(persoFolder)) &&
            (!ask(host_.window(), platform::BoxKind::Information, kMissingQuestion) || !rebuildDefaultFile()))
            return;
    }
    load();
    // load leaves the tree empty when the file cannot be read or parsed, or when it has no lines,
    // so an empty tree here means the file is unusable.
    if (tree_->topLevelItemCount() == 0 && ask(host_.window(), platform::BoxKind::Warning, kIncorrectQuestion) &&
        rebuildDefaultFile())
        load();
}

// The file is replaced by the default tree, whatever it held. On failure the user sees the path
// and the reason.
bool CustomTagsPanel::rebuildDefaultFile() {
    QDir().mkpath(folder());
    QString why;
    if (platform::writeFileAtomically(treeFilePath(folder()), treeText(defaultTree()), &why))
        return true;
    shell::errorBox(host_.window(),
                    QStringLiteral("Impossible d'écrire le fichier des balises personnalisées « %1 ».\n%2")
                        .arg(treeFilePath(folder()), why));
    return false;
}

// A file that cannot be read, or whose lines cannot make a tree, leaves the tree empty.
void CustomTagsPanel::load() {
    QByteArray bytes;
    std::optional<TreeLines> lines;
    // lines stays empty when the read fails, and readTreeText can also return none; either way
    // fill gets an empty list.
    if (platform::readWholeFile(treeFilePath(folder()), &bytes))
        lines = readTreeText(bytes);
    fill(lines.value_or(TreeLines{}));
}

void CustomTagsPanel::fill(const TreeLines& lines) {
    // Building items fires itemChanged; the flag makes onItemChanged ignore those signals. Turning
    // updates off avoids a repaint for each item.
    filling_ = true;
    tree_->setUpdatesEnabled(false);
    tree_->clear();
    std::vector<QTreeWidgetItem*> parents;  // the last node met at each level
    for (const TreeLine& line : lines) {
        // parents holds the last node of each level. For example, lines (0,R) (1,A) (2,x) (1,B)
        // give [R], then [R,A], then [R,A,x]; B cuts the list back to [R] and goes under R. A line
        // whose level skips ahead pads the list with nullptr, and that line then becomes
        // top-level.
        parents.resize(size_t(line.level));
        QTreeWidgetItem* item = addNode(parents.empty() ? nullptr : parents.back(), line.name);
        parents.push_back(item);
    }
    // Only the first top-level item is expanded.
    if (QTreeWidgetItem* root = tree_->topLevelItem(0))
        root->setExpanded(true);
    tree_->setUpdatesEnabled(true);
    filling_ = false;
}

QTreeWidgetItem* CustomTagsPanel::addNode(QTreeWidgetItem* parent, const QString& name) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, name);
    const int level = levelOf(item);
    switch (nodeKindAt(level)) {
        case NodeKind::Root:
            setPicture(item, RootPicture);
            break;
        case NodeKind::Folder:
            // Only folders are renamed in place.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            item->setData(0, kNameBeforeEditRole, name);
            setPicture(item, FolderClosedPicture);
            break;
        case NodeKind::Tag:
        case NodeKind::None:
            setPicture(item, TagPicture);
            break;
    }
    return item;
}

void CustomTagsPanel::setPicture(QTreeWidgetItem* item, Picture picture) {
    // setData and setIcon fire itemChanged. The flag is forced on for them and then restored, so a
    // call made inside fill stays flagged.
    const bool wasFilling = filling_;
    filling_ = true;
    item->setData(0, kPictureRole, int(picture));
    item->setIcon(0, pictureIcon(picture));
    filling_ = wasFilling;
}

// Flattens the tree into the (level, name) shape that fill reads, so fill(lines()) rebuilds the
// same tree.
TreeLines CustomTagsPanel::lines() const {
    TreeLines result;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        forEachItem(tree_->topLevelItem(i),
                    [&result](QTreeWidgetItem* item) { result.push_back({levelOf(item), item->text(0)}); });
    return result;
}

bool CustomTagsPanel::save() {
    // An empty tree is never written, so a tree left empty after a bad load does not replace the
    // file on disk.
    if (tree_->topLevelItemCount() == 0)
        return true;
    QDir().mkpath(folder());
    return platform::writeFileAtomically(treeFilePath(folder()), treeText(lines()));
}

// Every change is written at once, so that a crash loses nothing of the tree.
void CustomTagsPanel::changed() {
    // On failure the change stays in the tree and is only reported.
    if (!save())
        shell::errorBox(host_.window(),
                        QStringLiteral("Impossible d'enregistrer les balises personnalisées dans « %1 ».")
                            .arg(treeFilePath(folder())));
}

// A folder renamed in place: its name must stay one line of the tree file, and an emptied name
// goes back to the former one.
void CustomTagsPanel::onItemChanged(QTreeWidgetItem* item) {
    if (filling_)
        return;
    // The name kept is whatever nodeNameForFile returns. An empty result falls back to the name
    // the item had before the edit.
    QString name = nodeNameForFile(item->text(0));
    if (name.isEmpty())
        name = item->data(0, kNameBeforeEditRole).toString();
    // setText fires itemChanged again; the flag stops it from coming back here.
    filling_ = true;
    item->setText(0, name);
    item->setData(0, kNameBeforeEditRole, name);
    filling_ = false;
    changed();
}

// ---------------------------------------------------------------------------------------------
// The tool window and its context menu

void CustomTagsPanel::toggleWindow() {
    host_.backToPageView();
    QDockWidget* dock = host_.toolWindow(shell::ToolWindow::CustomTags);
    // A visible window is hidden. A hidden one is shown floating with its top-left corner at the
    // centre of the whole screen, so a 1920x1080 screen at the origin puts it at (960, 540).
    if (!dock->isHidden()) {
        dock->hide();
        return;
    }
    dock->setFloating(true);
    if (QScreen* screen = host_.window()->screen()) {
        const QRect area = screen->geometry();
        dock->move(area.left() + area.width() / 2, area.top() + area.height() / 2);
    }
    dock->show();
}

void CustomTagsPanel::buildContextMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("customTagsMenu"));
    const auto entry = [this](const QString& text, const char* name, void (CustomTagsPanel::*command)()) {
        QAction* action = menu_->addAction(text, this, command);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    actions_.newFolder =
        entry(QStringLiteral("Créer un nouveau répertoire..."), "newFolderEntry", &CustomTagsPanel::newFolder);
    actions_.deleteFolder =
        entry(QStringLiteral("Supprimer le répertoire"), "deleteFolderEntry", &CustomTagsPanel::deleteFolder);
    actions_.renameFolder =
        entry(QStringLiteral("Renommer le répertoire"), "renameFolderEntry", &CustomTagsPanel::renameFolder);
    // The separator is kept so that its visibility can follow the menu state like the actions do.
    actions_.separator = menu_->addSeparator();
    actions_.newTag =
        entry(QStringLiteral("Nouvelle balise personnalisée..."), "newTagEntry", &CustomTagsPanel::newTag);
    actions_.edit = entry(QStringLiteral("Editer..."), "editTagEntry", &CustomTagsPanel::editTag);
    actions_.remove = entry(QStringLiteral("Supprimer"), "removeTagEntry", &CustomTagsPanel::removeTag);
}

void CustomTagsPanel::showContextMenu(const QPoint& position) {
    QTreeWidgetItem* current = tree_->currentItem();
    // The menu follows the current item, not the item under the cursor; position only places the
    // menu. With no current item, the state is that of None.
    const TreeMenuState state = treeMenuStateFor(current ? nodeKindAt(levelOf(current)) : NodeKind::None);
    const std::pair<QAction*, bool> shown[] = {
        {actions_.newFolder, state.newFolder}, {actions_.deleteFolder, state.deleteFolder},
        {actions_.renameFolder, state.renameFolder}, {actions_.separator, state.separator},
        {actions_.newTag, state.newTag},         {actions_.edit, state.edit},
        {actions_.remove, state.remove},
    };
    for (const auto& [action, visible] : shown) {
        action->setVisible(visible);
        // All entries share one enabled flag; visibility is set per entry.
        action->setEnabled(state.enabled);
    }
    menu_->exec(tree_->viewport()->mapToGlobal(position));
}

// ---------------------------------------------------------------------------------------------
// Commands

void CustomTagsPanel::newFolder() {
    // On an empty tree, the root is made first, with the name from the first line of the default
    // tree. New folders always go under the first top-level item.
    if (tree_->topLevelItemCount() == 0)
        addNode(nullptr, defaultTree().front().name);
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    QTreeWidgetItem* folderItem = addNode(root, kNewFolderName);
    root->setExpanded(true);
    tree_->setCurrentItem(folderItem);
    // The folder is saved under "sans nom" before editing starts. The name typed is saved again by
    // onItemChanged.
    changed();
    tree_->editItem(folderItem);
}

void CustomTagsPanel::renameFolder() {
    QTreeWidgetItem* item = tree_->currentItem();
    // editItem works here because addNode made folder items editable.
    if (item && nodeKindAt(levelOf(item)) == NodeKind::Folder)
        tree_->editItem(item);
}

// The folder goes with its tags; their text files stay, for a tag made again under a known name.
void CustomTagsPanel::deleteFolder() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item || nodeKindAt(levelOf(item)) != NodeKind::Folder)
        return;
    // Deleting the item also removes its child tags from the tree.
    delete item;
    changed();
}

void CustomTagsPanel::newTag() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item)
        return;
    const NodeKind kind = nodeKindAt(levelOf(item));
    // On a tag, the new tag goes into that tag's parent. On the root, or on a node with no parent,
    // nothing is made.
    QTreeWidgetItem* folderItem = kind == NodeKind::Tag ? item->parent() : item;
    if (kind == NodeKind::Root || !folderItem)
        return;
    CustomTagDialog dialog(folder(), host_.window());
    shell::WizardRun run(host_, shell::WizardRun::Needs::Nothing);
    if (!run.exec(dialog))
        return;
    // The dialog has already written the texts before it was accepted; the tree gets the node only
    // after that.
    QTreeWidgetItem* tag = addNode(folderItem, dialog.tagName());
    folderItem->setExpanded(true);
    tree_->setCurrentItem(tag);
    changed();
}

// The texts are written under the typed name; those of a former name stay on disk.
void CustomTagsPanel::editTag() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item || nodeKindAt(levelOf(item)) != NodeKind::Tag)
        return;
    CustomTagDialog dialog(folder(), host_.window());
    dialog.fill(item->text(0), readTagTexts(folder(), item->text(0)));
    shell::WizardRun run(host_, shell::WizardRun::Needs::Nothing);
    if (!run.exec(dialog))
        return;
    // The flag keeps the name typed in the dialog from going through onItemChanged; changed then
    // saves once.
    filling_ = true;
    item->setText(0, dialog.tagName());
    filling_ = false;
    changed();
}

// Tags of one name share their files: the files go only with the last tag of that name.
void CustomTagsPanel::removeTag() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item || nodeKindAt(levelOf(item)) != NodeKind::Tag)
        return;
    const QString name = item->text(0);
    // The item itself is excluded, so the files go only when no other tag has that name.
    if (!tagNameUsedElsewhere(name, item))
        removeTagTexts(folder(), name);
    delete item;
    changed();
}

// Walks every node and does not stop at the first match.
bool CustomTagsPanel::tagNameUsedElsewhere(const QString& name, const QTreeWidgetItem* except) const {
    bool used = false;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        forEachItem(tree_->topLevelItem(i), [&](QTreeWidgetItem* item) {
            if (item != except && nodeKindAt(levelOf(item)) == NodeKind::Tag && item->text(0) == name)
                used = true;
        });
    return used;
}

void CustomTagsPanel::useTag(QTreeWidgetItem* tag) {
    // With no page open, a double-click does nothing.
    if (!host_.activeDocument())
        return;
    shell::PageEditor& page = host_.editor();
    const TagTexts texts = readTagTexts(folder(), tag->text(0));
    const QString selected = page.selectedText();
    // The start is read before the replacement, which moves the selection. Texts are read from
    // disk on each use.
    const int start = page.selectionStartOffset();
    page.beginUndoAction();
    page.replaceSelection(texts.start + selected + texts.end);
    page.endUndoAction();
    const int selectedStart = start + int(texts.start.size());
    // With start text "<b>", end text "</b>" and "mot" selected from 10, the page gets
    // "<b>mot</b>" and the selection goes back to 13..16, on "mot". The begin and end calls make
    // the whole change one undo step.
    page.setSelectionOffsets(selectedStart, selectedStart + int(selected.size()));
    page.setFocus();
}

}  // namespace customtags
