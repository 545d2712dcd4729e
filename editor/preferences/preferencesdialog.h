#pragma once
// The dialog "Préférences": the tag bars and word wrap for this run, the gutter, the hiding of the
// bars in the preview, the five highlighting colours, the internal viewer and the behaviour of
// files dragged from the file browser. It gathers values; the command applies and stores them.
#include <QColor>

#include "shell/wizardrun.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace preferences {

struct Preferences {
    bool leftTagBar = true;
    bool rightTagBar = true;
    bool wordWrap = true;
    bool gutter = false;
    bool hideBarsInPreview = false;
    QColor links{0x00, 0x80, 0x80};     // teal
    QColor images{0x80, 0x00, 0x80};    // purple
    QColor comments{0x80, 0x80, 0x80};  // gray
    QColor tags{0x00, 0x00, 0x80};      // navy
    QColor pageText{0x00, 0x00, 0x00};  // black
    int viewer = 0;                     // 0 automatic, 1 the built-in viewer, 2 the web engine
    bool classicDrag = false;           // the caret follows the mouse while a file is dragged
};

// What "&Défaut" puts back.
inline Preferences defaultPreferences() {
    return {};
}

// The navy text under the viewer choice.
QString viewerExplanation(int viewer);

class PreferencesDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    PreferencesDialog(const Preferences& current, QWidget* parent = nullptr);

    Preferences values() const;
    // Whether a viewer choice was clicked (the change is then announced for the next start).
    bool viewerTouched() const { return viewerTouched_; }

private:
    QWidget* buildGeneralTab();
    QWidget* buildViewerTab();
    QWidget* buildOptionsTab();
    void fill(const Preferences& values);
    void chooseViewer(int viewer);
    void pickColour(QPushButton* swatch);
    void restoreDefaults();

    QCheckBox* leftTagBar_;
    QCheckBox* rightTagBar_;
    QCheckBox* wordWrap_;
    QCheckBox* gutter_;
    QCheckBox* hideBars_;
    QPushButton* links_;
    QPushButton* images_;
    QPushButton* comments_;
    QPushButton* tags_;
    QPushButton* pageText_;
    QRadioButton* viewers_[3];
    QLabel* explanation_;
    QRadioButton* classicDrag_;
    QRadioButton* nestedDrag_;
    bool viewerTouched_ = false;
};

}  // namespace preferences
