/*
 * Builds the pieces the configuration pages put together: a radio button registered in a group
 * under a numeric id, a label tied to its field, a list column with its new-name field and
 * buttons, and a narrow centred column of two arrow buttons. Each helper creates its widgets and
 * layouts without a parent and returns them, so the caller's layout takes them over.
 */
#include "validator/dialogs/pagelayout.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace validator::dialogs {

QRadioButton* radioButton(const QString& text, const QString& objectName, QButtonGroup* group, int id) {
    auto* button = new QRadioButton(text);
    button->setObjectName(objectName);
    // The id is what the group's idClicked reports, so callers can give each button their own
    // code.
    group->addButton(button, id);
    return button;
}

QLabel* labelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QVBoxLayout* listColumn(const QString& title, QListWidget* list, QLineEdit* nameField, QPushButton* newButton,
                        QPushButton* deleteButton) {
    auto* column = new QVBoxLayout;
    column->addWidget(labelFor(title, list));
    column->addWidget(list, 1);
    nameField->setAccessibleName(QStringLiteral("Name of the new entry"));
    column->addWidget(nameField);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(deleteButton);
    column->addLayout(buttons);
    return column;
}

QVBoxLayout* arrowColumn(QPushButton* add, QPushButton* remove) {
    auto* column = new QVBoxLayout;
    // Both buttons are capped at three times the width of "->" in the add button's font, which
    // keeps the column narrow; the stretches above and below centre them vertically.
    const int width = add->fontMetrics().horizontalAdvance(QStringLiteral("->")) * 3;
    add->setMaximumWidth(width);
    remove->setMaximumWidth(width);
    column->addStretch();
    column->addWidget(add);
    column->addWidget(remove);
    column->addStretch();
    return column;
}

}  // namespace validator::dialogs
