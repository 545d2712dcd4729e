/*
 * Paints a fixed-size push button as a flat block of its colour inside a frame, and gives its hex
 * value as the accessible description; chooseColour runs a modal colour dialog and returns the
 * choice, or nothing on cancel.
 */
#include "swatchbutton.h"

#include <QColorDialog>
#include <QPainter>

namespace wizards {

SwatchButton::SwatchButton(const QString& objectName, const QString& accessibleName, const QColor& colour,
                           QWidget* parent)
    : QPushButton(parent) {
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setFixedSize(48, 22);
    setFocusPolicy(Qt::StrongFocus);
    setColour(colour);
}

void SwatchButton::setColour(const QColor& colour) {
    colour_ = colour;
    // Screen readers get the colour as text, in upper case, such as "#FF8000".
    setAccessibleDescription(colour.name(QColor::HexRgb).toUpper());
    // Schedules a repaint so the new colour shows.
    update();
}

void SwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A 2-pixel frame in the palette's Mid colour, then the colour itself inside it.
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    painter.fillRect(rect().adjusted(2, 2, -2, -2), colour_);
    // The standard button look is not painted, so focus needs a dotted frame of its own.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

std::optional<QColor> chooseColour(QWidget* parent, const QColor& colour) {
    QColorDialog chooser(colour, parent);
    chooser.setObjectName(QStringLiteral("colourChooser"));
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    // exec blocks until the dialog closes; any result but Accepted counts as cancelled.
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.selectedColor();
}

}  // namespace wizards
