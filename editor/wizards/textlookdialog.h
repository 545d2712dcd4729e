#pragma once
// The text-look dialog TForm11 ("Apparence du Texte"): styles, colour, alignment, heading or
// running text, size and aspect on its "Général" tab, the font on its "Police" tab. Whether the
// font settings were touched is kept for the whole run by the command, which hands it in.
#include <optional>

#include "shell/wizardrun.h"
#include "textlookmarkup.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace wizards {

class SwatchButton;

class TextLookDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // fontSettingsTouched lives as long as the program run; the dialog sets and clears it.
    explicit TextLookDialog(bool& fontSettingsTouched, QWidget* parent = nullptr);
    TextLook values() const;

private:
    QWidget* buildGeneralTab();
    QWidget* buildFontTab();
    void connectRules();
    void pickColour();
    void chooseRunningText();
    void chooseHeading();
    void chooseNormalSize();
    void fillFontList();
    void fontClicked();
    void showDefaultFontSample();

    bool& touched_;
    QTabWidget* tabs_;
    QCheckBox* italic_;
    QCheckBox* bold_;
    QCheckBox* underline_;
    QCheckBox* strike_;
    SwatchButton* swatch_;
    QAbstractButton* colourButton_;
    QLabel* otherColour_;
    std::optional<QColor> colour_;
    QCheckBox* position_;
    QButtonGroup* alignments_;
    QRadioButton* runningText_;
    QRadioButton* heading_;
    QRadioButton* normalSize_;
    QRadioButton* specificSize_;
    QSpinBox* size_;
    QButtonGroup* aspects_;
    QCheckBox* defaultFont_;
    QListWidget* fonts_;
    QLabel* sample_;
    bool fontsListed_ = false;
};

}  // namespace wizards
