#pragma once
// The gradient dialog TForm30 ("Texte en dégradé de couleurs"): a text, a start and an end
// colour, and a bar that previews the gradient.
#include "shell/wizardrun.h"

class QLineEdit;

namespace wizards {

class SwatchButton;

// The preview bar: each pixel column in its colour of the gradient.
class GradientBar : public QWidget {
    Q_OBJECT
public:
    explicit GradientBar(QWidget* parent = nullptr);
    void setColours(const QColor& start, const QColor& end);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor start_;
    QColor end_;
};

class GradientDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    GradientDialog(const QString& text, const QColor& start, const QColor& end, QWidget* parent = nullptr);

    QString text() const;
    QColor startColour() const;
    QColor endColour() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pickColour(SwatchButton* swatch);

    QLineEdit* text_;
    SwatchButton* start_;
    SwatchButton* end_;
    GradientBar* bar_;
};

}  // namespace wizards
