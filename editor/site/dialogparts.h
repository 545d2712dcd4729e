#pragma once
// Small pieces the site tools' dialogs share: the "&OK", "A&nnuler", "&Aide" row and the folder
// chooser.
#include <QDialogButtonBox>
#include <QPushButton>

class QDialog;

namespace site {

struct DialogButtons {
    QDialogButtonBox* box;
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;  // nullptr when the dialog has no help
};

// "&OK" (default, objectName "okButton"), "A&nnuler" ("cancelButton", rejects) and, with a help
// topic, "&Aide" ("helpButton"). The caller connects OK and Help.
DialogButtons makeDialogButtons(QDialog* dialog, bool withHelp);

// The folder chooser (objectName "folderChooser"): title, the text shown above the folder name,
// the folder it starts in. The chosen folder, or empty when cancelled.
QString chooseFolder(QWidget* parent, const QString& title, const QString& text, const QString& start);

}  // namespace site
