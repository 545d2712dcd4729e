/*
 * Builds pieces the site dialogs share: a button row whose Cancel already rejects the dialog, and
 * a folder chooser that returns the selected path or an empty string.
 */
#include "dialogparts.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>

namespace site {

DialogButtons makeDialogButtons(QDialog* dialog, bool withHelp) {
    auto* box = new QDialogButtonBox;
    QPushButton* ok = box->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    // As the default button, OK is pressed by Enter. It is not connected here, so the caller
    // decides when the dialog is accepted.
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(QStringLiteral("A&nnuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QPushButton* help = nullptr;
    if (withHelp) {
        help = box->addButton(QStringLiteral("&Aide"), QDialogButtonBox::HelpRole);
        help->setObjectName(QStringLiteral("helpButton"));
    }
    return {box, ok, cancel, help};
}

QString chooseFolder(QWidget* parent, const QString& title, const QString& text, const QString& start) {
    // A start folder that does not exist is replaced by the home folder.
    QFileDialog chooser(parent, title, QDir(start).exists() ? start : QDir::homePath());
    chooser.setObjectName(QStringLiteral("folderChooser"));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly, true);
    // Qt's own dialog is used so that the label texts set below take effect.
    chooser.setOption(QFileDialog::DontUseNativeDialog, true);
    chooser.setLabelText(QFileDialog::FileName, text);
    chooser.setLabelText(QFileDialog::Accept, QStringLiteral("&Choisir"));
    chooser.setLabelText(QFileDialog::Reject, QStringLiteral("A&nnuler"));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return QString();
    return chooser.selectedFiles().first();
}

}  // namespace site
