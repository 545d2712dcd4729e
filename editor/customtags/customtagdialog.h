#pragma once
// The dialog "Balise personnalisée": a custom tag's name and its start and end texts. Confirming
// it writes the two texts to the tag's files, so a tag the tree shows always has them on disk.
#include "shell/wizardrun.h"
#include "tagfiles.h"

class QLineEdit;
class QPlainTextEdit;

namespace customtags {

class CustomTagDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // folder: the "perso/" folder the texts are written to (ending with "/").
    explicit CustomTagDialog(QString folder, QWidget* parent = nullptr);

    // Fills the fields, for "Editer...". An unfilled dialog makes a new tag.
    void fill(const QString& name, const TagTexts& texts);
    // The name typed, once confirmed.
    QString tagName() const { return name_; }

private:
    void confirm();

    QString folder_;
    QLineEdit* nameEdit_;
    QPlainTextEdit* startEdit_;
    QPlainTextEdit* endEdit_;
    QString name_;
    bool newTag_ = true;
};

}  // namespace customtags
