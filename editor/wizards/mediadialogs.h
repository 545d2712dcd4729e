#pragma once
// The media wizards: the chooser TForm40 ("Médias"), which stays open while its three wizards
// add elements one after the other, and the wizards themselves: TForm7 (a file for a browser
// plug-in), TForm10 (a background sound) and TForm27 (a video shown in place of a picture).
#include <QDialog>
#include <functional>

#include "mediamarkup.h"
#include "shell/wizardrun.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace wizards {

class MediaPreview;

// What the wizards need of the page: the link to a chosen file, and the page's folder, against
// which a typed link is looked for (empty for a page not saved yet). Both are asked each time,
// since choosing a file may save the page first.
struct MediaPage {
    std::function<QString(const QString&)> relativeLink;
    std::function<QString()> folder;
};

enum class MediaWizard { Embed, Sound, Animation };

class MediaChooser : public QDialog {
    Q_OBJECT
public:
    explicit MediaChooser(QWidget* parent = nullptr);

signals:
    void wizardRequested(MediaWizard wizard);
};

// The path field and its browse button that the three wizards share: a chosen file becomes its
// link from the page, and a link is looked for from the page's folder (or, for a page not saved
// yet, the folder the last file was chosen in).
class MediaFileField : public QWidget {
    Q_OBJECT
public:
    MediaFileField(const MediaPage& page, const QString& pipeFilter, QWidget* parent = nullptr);
    QLineEdit* edit() const { return edit_; }
    QString link() const;
    // The file the link names, or empty when there is none.
    QString existingFile() const;

signals:
    void changed();

private:
    void browse();

    MediaPage page_;
    QString filter_;
    QString chosenFolder_;
    QLineEdit* edit_;
};

// Shared by the three wizards: "&OK" with an empty path asks for one instead of closing.
class MediaWizardDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    using shell::WizardDialog::WizardDialog;
    // The element to add after the selection, once confirmed.
    virtual QString markup() const = 0;

protected:
    void confirmWhenFileGiven(MediaFileField* field);
};

class EmbedDialog : public MediaWizardDialog {
    Q_OBJECT
public:
    EmbedDialog(const MediaPage& page, QWidget* parent = nullptr);
    QString markup() const override;

private:
    MediaFileField* file_;
    QSpinBox* width_;
    QSpinBox* height_;
    QSpinBox* border_;
    QCheckBox* autoStart_;
};

class SoundDialog : public MediaWizardDialog {
    Q_OBJECT
public:
    SoundDialog(const MediaPage& page, QWidget* parent = nullptr);
    QString markup() const override;
    MediaPreview* preview() const { return preview_; }

private:
    void fileChanged();

    MediaFileField* file_;
    MediaPreview* preview_;
    QToolButton* play_;
    QToolButton* stop_;
    QRadioButton* endless_;
    QRadioButton* counted_;
    QSpinBox* times_;
};

class AnimationDialog : public MediaWizardDialog {
    Q_OBJECT
public:
    AnimationDialog(const MediaPage& page, QWidget* parent = nullptr);
    QString markup() const override;
    MediaPreview* preview() const { return preview_; }

private:
    QWidget* buildPlayerBar();
    void fileChanged();
    void endlessToggled(bool endless);

    MediaFileField* file_;
    MediaPreview* preview_;
    QLabel* size_;
    QCheckBox* controls_;
    QComboBox* start_;
    QSpinBox* times_;
    QCheckBox* endless_;
    QSpinBox* delay_;
    QList<QWidget*> loopFields_;
};

}  // namespace wizards
