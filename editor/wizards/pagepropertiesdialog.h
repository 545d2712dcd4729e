#pragma once
// The page-properties dialog TForm6 ("Propriétés de la page HTML"): it gathers a page's title,
// author address, base address, background, colours, default font (new pages only),
// search-engine texts and redirection. It makes no markup; the commands do, with pagemarkup.h.
#include <QPixmap>
#include <array>

#include "pagemarkup.h"

#include "shell/wizardrun.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace shell {
class Settings;
}

namespace wizards {

// A colour swatch: a button painted in its colour.
class SwatchButton;

// The preview of the "Couleurs" tab: the background colour and picture, and a word in each of
// the text and link colours.
class ColourPreview : public QWidget {
    Q_OBJECT
public:
    explicit ColourPreview(QWidget* parent = nullptr);
    void setColour(PageColour which, const QColor& colour);
    QColor colour(PageColour which) const { return colours_[size_t(index(which))]; }
    void setPicture(const QPixmap& picture);
    void setPictureShown(bool shown);
    bool pictureShown() const { return pictureShown_ && !picture_.isNull(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QColor, kPageColourCount> colours_;
    QPixmap picture_;
    bool pictureShown_ = false;
};

class PagePropertiesDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // withFontTab: the new-page form, with its "Police" tab. documentPath: the page the properties
    // belong to (or "sans nom"); a background picture is linked relative to it.
    PagePropertiesDialog(shell::Settings& settings, bool withFontTab, const QString& documentPath,
                         QWidget* parent = nullptr);

    // Shows what was read out of a page.
    void fill(const PageReading& reading);
    // The values as the dialog holds them now.
    PageProperties values() const;

private:
    QWidget* buildGeneralTab();
    QWidget* buildColoursTab();
    QWidget* buildFontTab();
    QWidget* buildAdvancedTab();

    void browsePicture();
    void pictureTextChanged(const QString& text);
    // The picture named in the path field, found from the page's folder (or the folder it was
    // chosen in for a page that has none yet).
    QString pictureFile() const;
    void loadPicture();
    void chooseColour(PageColour which);
    void setColour(PageColour which, const QColor& colour, bool markOther);
    void fillFontList();
    void restoreDefaults();
    void confirm();

    shell::Settings& settings_;
    QString documentPath_;
    QString pictureFolder_;
    bool fontsListed_ = false;

    QTabWidget* tabs_;
    QLineEdit* title_;
    QLineEdit* email_;
    QLineEdit* baseAddress_;
    QLineEdit* picture_;
    QCheckBox* noBackground_;
    QCheckBox* fixedBackground_;
    std::array<SwatchButton*, kPageColourCount> swatches_{};
    std::array<QLabel*, kPageColourCount> otherMarkers_{};
    std::array<bool, kPageColourCount> chosen_{};
    ColourPreview* preview_;
    QWidget* fontTab_ = nullptr;
    QCheckBox* browserFont_ = nullptr;
    QSpinBox* fontSize_ = nullptr;
    bool fontSizeChosen_ = false;
    QListWidget* fonts_ = nullptr;
    QLabel* sample_ = nullptr;
    QLineEdit* description_;
    QLineEdit* keywords_;
    QCheckBox* redirection_;
    QLineEdit* redirectionAddress_;
    QSpinBox* redirectionDelay_;
};

}  // namespace wizards
