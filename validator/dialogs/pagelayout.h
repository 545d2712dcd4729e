#pragma once
// Small layout helpers shared by the pages of the HTML Configuration editor.
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace validator::dialogs {

QRadioButton* radioButton(const QString& text, const QString& objectName, QButtonGroup* group, int id);
// A label tied to its field, so that its access letter and a screen reader reach the field.
QLabel* labelFor(const QString& text, QWidget* buddy);
// A table's list with the field for a new name and the new and delete buttons under it.
QVBoxLayout* listColumn(const QString& title, QListWidget* list, QLineEdit* nameField, QPushButton* newButton,
                        QPushButton* deleteButton);
// The "->" and "<-" buttons between two lists.
QVBoxLayout* arrowColumn(QPushButton* add, QPushButton* remove);

}  // namespace validator::dialogs
