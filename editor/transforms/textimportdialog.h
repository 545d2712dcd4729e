#pragma once
// The plain text import dialog ("Importation d'un fichier TXT"): where the text goes (into the
// page at the caret, or onto the clipboard), how it is tidied (line breaks as <br>, runs of
// spaces squeezed), and a progress bar over the file's lines while it is tidied.
#include "shell/wizardrun.h"

class QCheckBox;
class QDialogButtonBox;
class QProgressBar;
class QRadioButton;

namespace transforms {

class TextImportDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // text: the file's characters, line breaks as "\n".
    explicit TextImportDialog(QString text, QWidget* parent = nullptr);

    // Once confirmed: the text to insert in the page, empty when it went to the clipboard.
    QString result() const { return result_; }

private:
    void confirm();
    void showProgress(qsizetype linesDone);

    QString text_;
    QString result_;
    QRadioButton* atCaret_;
    QRadioButton* toClipboard_;
    QCheckBox* convertLineBreaks_;
    QCheckBox* removeExtraSpaces_;
    QProgressBar* progress_;
    QDialogButtonBox* buttons_;
};

}  // namespace transforms
