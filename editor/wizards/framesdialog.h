#pragma once
// The frames dialogs: TForm13 ("Création de cadres"), the layout of the three frames set with two
// sliders, and TForm23 ("Cadre"), the name, page, scrolling and margins of one frame. The frameset
// itself is made by framesmarkup.h.
#include <QPushButton>
#include <array>
#include <functional>

#include "framesmarkup.h"
#include "shell/wizardrun.h"

class QButtonGroup;
class QLineEdit;
class QSlider;
class QSpinBox;

namespace wizards {

// How the frame dialogs reach the page: the relative link of a chosen page, and whether a page
// typed by hand exists beside the page being edited.
struct FramePages {
    std::function<QString(const QString&)> relativeLink;
    std::function<bool(const QString&)> linkedPageExists;
};

class FrameDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    FrameDialog(const FrameSettings& frame, FramePages pages, QWidget* parent = nullptr);
    // The frame as set, once confirmed.
    FrameSettings frame() const { return frame_; }

private:
    void browse();
    void confirm();
    bool pageFound() const;

    FrameSettings frame_;
    FramePages pages_;
    QString chosenFile_;  // the page last chosen with the browse button
    QString chosenLink_;  // and its link as the field received it
    QLineEdit* name_;
    QLineEdit* page_;
    QButtonGroup* scrolling_;
    QSpinBox* marginHeight_;
    QSpinBox* marginWidth_;
};

// One frame of the layout area: a button showing the frame's caption, teal once set.
class FramePanel : public QPushButton {
    Q_OBJECT
public:
    explicit FramePanel(const QString& name, QWidget* parent = nullptr);
    void showFrame(const FrameSettings& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool set_ = false;
};

class FramesDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    explicit FramesDialog(FramePages pages, QWidget* parent = nullptr);

    // The frameset, once confirmed: empty when the layout leaves no frames to make.
    QString markup() const { return markup_; }
    FrameLayout layout() const { return layout_; }

private:
    void placePanels();
    void editFrame(int index);
    void confirm();

    FramePages pages_;
    FrameLayout layout_;
    QString markup_;
    QWidget* area_;
    std::array<FramePanel*, 3> panels_{};
    QSlider* topSlider_;
    QSlider* leftSlider_;
};

}  // namespace wizards
