#pragma once
// The internal-link dialog TForm19 ("Lien interne au document"): the name of a new anchor and the
// line of the page it is placed around.

#include "shell/wizardrun.h"

class QGroupBox;
class QLineEdit;
class QListWidget;

namespace wizards {

class InternalLinkDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // pageLines: the lines of the page, in order, as the list shows them.
    explicit InternalLinkDialog(const QStringList& pageLines, QWidget* parent = nullptr);

    QString anchorName() const;
    // The index of the chosen line, counted from 0; -1 when none is chosen.
    int destinationLine() const;

private:
    QLineEdit* name_;
    QGroupBox* lineGroup_;
    QListWidget* lines_;
};

}  // namespace wizards
