#pragma once
// A colour swatch of the form, rule, text-look and gradient dialogs: a button painted in its
// colour. Clicking it (or the "..." button beside it) opens the colour chooser.
#include <QColor>
#include <QPushButton>
#include <optional>

namespace wizards {

class SwatchButton : public QPushButton {
    Q_OBJECT
public:
    // accessibleName: what a screen reader says for the swatch ("Couleur du fond").
    SwatchButton(const QString& objectName, const QString& accessibleName, const QColor& colour,
                 QWidget* parent = nullptr);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

// The colour chooser (object name "colourChooser"), starting from colour; the chosen colour, or
// nothing when it was cancelled.
std::optional<QColor> chooseColour(QWidget* parent, const QColor& colour);

}  // namespace wizards
