#pragma once
// The image dialog TForm3 ("Insérer une image"): the picture file, chosen, typed, or pasted from
// the clipboard and saved as GIF; its preview, file size and natural size; its description,
// border, alignment, dimensions and margins. The element itself is made by imagemarkup.h.
#include <QImage>
#include <functional>

#include "imagemarkup.h"
#include "shell/wizardrun.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace wizards {

// The preview of the picture: fitted into the area, or at its natural size inside the scroll area.
class PicturePreview : public QWidget {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    void setNaturalSize(bool natural);
    QImage picture() const { return picture_; }
    // Where the picture is drawn, in the widget's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool natural_ = false;
};

class ImageDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // relativeLink turns a chosen file into the text of src (it may first offer to save the page);
    // saveFolder is where a pasted picture is offered to be saved.
    ImageDialog(std::function<QString(const QString&)> relativeLink, const QString& saveFolder,
                QWidget* parent = nullptr);

    // Opens on a picture already chosen (by the file browser): link in the path field, file shown
    // in the preview; the file chooser does not open by itself.
    void prefill(const QString& link, const QString& file);

    // The values, once confirmed.
    ImageValues values() const { return values_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildGeneralTab();
    QWidget* buildPropertiesTab();
    void browse();
    void paste();
    // The field takes link and the preview shows file.
    void showChosen(const QString& file, const QString& link);
    void pathChanged();
    // Shows the file; tell: whether a file that cannot be shown is said in a box.
    void preview(const QString& file, bool tell);
    void clearPreview();
    void showPicture();
    void setSizeGiven(bool given);
    void confirm();

    std::function<QString(const QString&)> relativeLink_;
    QString saveFolder_;
    bool prefilled_ = false;
    bool opened_ = false;
    QString chosenFile_;  // the file last chosen, whose picture the preview shows
    ImageValues values_;

    QLineEdit* path_;
    QToolButton* paste_;
    QLabel* sizeLabel_;
    QLineEdit* description_;
    QSpinBox* border_;
    QScrollArea* previewArea_;
    PicturePreview* preview_;
    QCheckBox* naturalSize_;
    QButtonGroup* alignment_;
    QCheckBox* sizeGiven_;
    QList<QWidget*> sizeFields_;
    QSpinBox* width_;
    QSpinBox* height_;
    QSpinBox* horizontalMargin_;
    QSpinBox* verticalMargin_;
};

}  // namespace wizards
