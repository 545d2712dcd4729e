#pragma once
// The text effects wizard TForm50 ("Effets spéciaux (JAVA) de Tramelle "): the messages of the
// banner, their look and animations, then a preview of the banner beside the page before the
// applet element is inserted.
#include <vector>

#include "javaeffects.h"
#include "shell/wizardrun.h"
#include "widgets.h"

class QComboBox;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;

namespace components {

class JavaEffectsWizard : public shell::WizardDialog {
    Q_OBJECT
public:
    // effectsFolder: where the applet's files are; pageFolder: the folder of the page (empty for a
    // page never saved), where they are copied and the preview page is written.
    JavaEffectsWizard(const QString& effectsFolder, const QString& pageFolder, bool embeddedPreview,
                      QWidget* parent = nullptr);

    const std::vector<Message>& messages() const { return messages_; }
    QString generated() const { return appletText(messages_); }
    int currentPage() const;

private:
    QWidget* buildMessagesPage();
    QWidget* buildAnimationsPage();
    QWidget* buildPreviewPage(bool embedded);
    void showPage(int page);
    void next();
    void previous();
    void preparePreview();
    void rebuildMessageList(int current);
    void showCurrentMessage();
    void rebuildAnimationList();
    void showSelectedAnimation();
    Message* currentMessage();
    Message* selectedAnimation();

    QString effectsFolder_;
    QString pageFolder_;
    std::vector<Message> messages_;
    QStackedWidget* pages_;
    StepButtons buttons_;
    QTreeWidget* messageList_;
    QPushButton* remove_;
    QSpinBox* size_;
    QComboBox* font_;
    QComboBox* style_;
    QTreeWidget* animationList_;
    ColourSwatch* textColour_;
    ColourSwatch* bgColour_;
    QComboBox* aspect_;
    QComboBox* enter_;
    QComboBox* exit_;
    QSpinBox* pause_;
    QWidget* previewBrowser_ = nullptr;
    bool filling_ = false;
};

}  // namespace components
