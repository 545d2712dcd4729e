#pragma once
// Small makers of the fields the picture and layout dialogs are built from, each with the object
// name tests find it by and, for a label, the field it names (so a screen reader says the label
// and its shortcut letter reaches the field).
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace wizards::fields {

inline QLineEdit* lineEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

inline QSpinBox* numberBox(const char* name, int minimum, int maximum, int value, int step = 1) {
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSingleStep(step);
    return box;
}

inline QLabel* labelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

inline QRadioButton* radio(const char* name, const QString& text) {
    auto* button = new QRadioButton(text);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A "..." button that opens a file chooser; accessibleName says what it chooses.
inline QToolButton* browseButton(const char* name, const QString& accessibleName) {
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Parcourir"));
    button->setAccessibleName(accessibleName);
    return button;
}

}  // namespace wizards::fields
