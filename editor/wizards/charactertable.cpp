/*
 * Builds the special-characters tool window. SpecialCharactersGrid fills a fixed-size table from
 * specialCharacters() and stores each cell's entity beside its displayed character. It emits
 * entityChosen on a double click or on Return/Enter. SpecialCharactersWindow puts the grid in the
 * host's dock and, on that signal, replaces the page selection with the entity.
 */
#include "charactertable.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>

#include "gradientmarkup.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"

namespace wizards {

namespace {

constexpr int kColumnWidth = 20;
constexpr int kRowHeight = 18;
// Items keep their entity under this role, apart from the character they display, so currentEntity
// reads it straight from the current item.
constexpr int kEntityRole = Qt::UserRole;

}  // namespace

SpecialCharactersGrid::SpecialCharactersGrid(QWidget* parent)
    : QTableWidget(kSpecialCharacterRows, kSpecialCharacterColumns, parent) {
    setObjectName(QStringLiteral("StringGrid1"));
    setAccessibleName(QStringLiteral("Caractères spéciaux"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto& table = specialCharacters();
    for (int row = 0; row < kSpecialCharacterRows; ++row)
        for (int column = 0; column < kSpecialCharacterColumns; ++column) {
            const SpecialCharacter& cell = table[size_t(row)][size_t(column)];
            const QString entity = QString::fromLatin1(cell.entity);
            auto* item = new QTableWidgetItem(QString(cell.character));
            item->setTextAlignment(Qt::AlignCenter);
            item->setToolTip(entity);
            item->setData(Qt::AccessibleTextRole, entity);
            item->setData(kEntityRole, entity);
            setItem(row, column, item);
        }
    // With both scroll bars off, the widget is sized to exactly the cells plus its frame on each
    // side, so every cell shows and none is cut.
    setFixedSize(kColumnWidth * kSpecialCharacterColumns + 2 * frameWidth(),
                 kRowHeight * kSpecialCharacterRows + 2 * frameWidth());
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit entityChosen(currentEntity()); });
}

QString SpecialCharactersGrid::currentEntity() const {
    const QTableWidgetItem* item = currentItem();
    return item ? item->data(kEntityRole).toString() : QString();
}

void SpecialCharactersGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit entityChosen(currentEntity());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

SpecialCharactersWindow::SpecialCharactersWindow(shell::EditorHost& host)
    : QObject(&host), host_(host), dock_(*host.toolWindow(shell::ToolWindow::SpecialCharacters)) {
    grid_ = new SpecialCharactersGrid;
    dock_.setWidget(grid_);
    connect(grid_, &SpecialCharactersGrid::entityChosen, this, &SpecialCharactersWindow::insert);
}

void SpecialCharactersWindow::toggle() {
    host_.backToPageView();
    const QRect screen = host_.window()->screen()->geometry();
    dock_.setFloating(true);
    dock_.adjustSize();
    // Floating, size and position are set on every call, even one that then hides. The top-left
    // corner goes 200 pixels up and left of the middle of the screen's size.
    dock_.move(screen.width() / 2 - 200, screen.height() / 2 - 200);
    if (dock_.isVisible()) {
        dock_.hide();
        return;
    }
    // Each showing starts on the first cell, so Enter has a current item to insert.
    grid_->setCurrentCell(0, 0);
    dock_.show();
    dock_.raise();
}

void SpecialCharactersWindow::insert(const QString& entity) {
    // An empty entity (no current cell) or no open page does nothing.
    if (entity.isEmpty() || !host_.activeDocument())
        return;
    host_.backToPageView();
    shell::PageEditor& page = host_.editor();
    page.replaceSelection(entity);
    page.setFocus();
}

}  // namespace wizards
