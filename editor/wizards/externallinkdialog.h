#pragma once
// The external-link dialog TForm2 ("Ajouter un lien externe"): the link's address, typed with a
// protocol prefix or chosen as a file, and the frame the linked page opens in.
#include <functional>

#include "shell/wizardrun.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace wizards {

class ExternalLinkDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // relativeLink turns a chosen file into the text of the link (it may first offer to save the
    // page, so that the link can be relative).
    explicit ExternalLinkDialog(std::function<QString(const QString&)> relativeLink,
                                QWidget* parent = nullptr);

    // The results, once confirmed.
    QString link() const { return link_; }
    QString targetAttribute() const { return targetAttribute_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildGeneralTab();
    QWidget* buildTargetTab();
    void applyProtocol(QRadioButton* button);
    void applyPredefinedTarget(QRadioButton* button);
    void browse();
    void confirm();

    std::function<QString(const QString&)> relativeLink_;
    QButtonGroup* protocols_;
    QRadioButton* local_;
    QComboBox* linkText_;
    QToolButton* browse_;
    QLineEdit* target_;
    QButtonGroup* targets_;
    QString link_;
    QString targetAttribute_;
};

}  // namespace wizards
