#pragma once
// The stylesheet wizard TForm41 ("Création d'une feuille de style"): six pages that build the
// CSS rule of one tag, with a live preview, and end by embedding the rule in the page or saving
// it to a file; or, from the first page, an existing stylesheet file pulled into the page.
#include <functional>

#include "shell/wizardrun.h"
#include "stylesheet.h"
#include "widgets.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QStackedWidget;

namespace components {

class StylesheetWizard : public shell::WizardDialog {
    Q_OBJECT
public:
    enum class Outcome { Cancelled, ExistingFile, Embed, SaveToFile };

    // previewFile: where the preview page is written. embeddedPreview: the preview panel holds a
    // browser; otherwise the "Aperçu" button calls externalPreview with the written file.
    StylesheetWizard(const QString& previewFile, bool embeddedPreview,
                     std::function<void(const QString&)> externalPreview, QWidget* parent = nullptr);
    ~StylesheetWizard() override;

    Outcome outcome() const { return outcome_; }
    // The text of the chosen existing stylesheet (ExistingFile).
    QString existingText() const { return existingText_; }
    // The style block of the chosen tag (Embed, SaveToFile).
    QString block() const { return styleBlock(values(), selectedTag()); }
    StyleValues values() const;
    QString selectedTag() const;
    int currentPage() const;

private:
    QWidget* buildStartPage();
    QWidget* buildFontPage();
    QWidget* buildTextPage();
    QWidget* buildBordersPage();
    QWidget* buildPositionPage();
    QWidget* buildUsePage();
    QWidget* buildPreviewPanel(bool embedded);
    void nextStep();
    void previousStep();
    void finish();
    void showPage(int page);
    void chooseExistingFile();
    void fillFontList();
    void refreshPreview();
    void writePreview();
    // Every change of this widget's value refreshes the preview.
    void watch(QObject* control);

    QString previewFile_;
    std::function<void(const QString&)> externalPreview_;
    Outcome outcome_ = Outcome::Cancelled;
    QString existingText_;

    QStackedWidget* pages_;
    StepButtons buttons_;
    QWidget* previewBrowser_ = nullptr;
    QRadioButton* createNew_;
    QRadioButton* useExisting_;
    QComboBox* tag_;
    QListWidget* fonts_;
    QComboBox* size_;
    QComboBox* sizeUnit_;
    QComboBox* fontStyle_;
    ColourSwatch* textColour_;
    ColourSwatch* backgroundColour_;
    QButtonGroup* align_;
    QButtonGroup* decoration_;
    QButtonGroup* transform_;
    QLineEdit* lineHeight_;
    QComboBox* lineHeightUnit_;
    std::array<QComboBox*, 4> borders_{};
    std::array<QLineEdit*, 4> margins_{};
    std::array<QComboBox*, 4> marginUnits_{};
    std::array<QLineEdit*, 4> placement_{};  // left, top, width, height
    std::array<QComboBox*, 4> placementUnits_{};
    QButtonGroup* positioning_;
    QLineEdit* zIndex_;
    QRadioButton* embed_;
};

}  // namespace components
