#pragma once
// The rule dialog TForm5 ("Barre de séparation"): width, height, colour, 3D effect and alignment
// of a horizontal rule.
#include "shell/wizardrun.h"
#include "textlookmarkup.h"

class QButtonGroup;
class QCheckBox;
class QSpinBox;

namespace wizards {

class SwatchButton;

class RuleDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // colour: the rule colour the settings keep.
    explicit RuleDialog(const QColor& colour, QWidget* parent = nullptr);
    RuleValues values() const;

private:
    void pickColour();

    QSpinBox* width_;
    QSpinBox* height_;
    SwatchButton* colour_;
    QCheckBox* shaded_;
    QButtonGroup* alignments_;
};

}  // namespace wizards
