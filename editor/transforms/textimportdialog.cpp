/*
 * A modal dialog that takes decoded plain text and, on OK, tidies it with the chosen options and
 * then either copies it to the clipboard or keeps it in result_ for insertion at the caret. The
 * progress bar's range is the text's lineCount, and tidyImportedText's progress calls, which count
 * lines the same way, move it. Cancel rejects without tidying, and Help only emits helpRequested
 * with a page name.
 */
#include "textimportdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/boxes.h"
#include "textimport.h"

namespace transforms {

namespace {

// Each button gets an object name as the other widgets do, so all of them can be looked up by
// name.
QPushButton* addButton(QDialogButtonBox* box, const QString& text, QDialogButtonBox::ButtonRole role,
                       const char* name) {
    QPushButton* button = box->addButton(text, role);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TextImportDialog::TextImportDialog(QString text, QWidget* parent)
    : shell::WizardDialog(parent), text_(std::move(text)) {
    setObjectName(QStringLiteral("textImportDialog"));
    setWindowTitle(QStringLiteral("Importation d'un fichier TXT"));
    setModal(true);

    auto* insertion = new QGroupBox(QStringLiteral("Insertion"));
    // The caption has two spaces after "à", as it always had.
    atCaret_ = new QRadioButton(QStringLiteral("Insérer le texte à  la position courante du curseur"));
    atCaret_->setObjectName(QStringLiteral("atCaretButton"));
    // The two radio buttons share the group box as parent, so checking one clears the other;
    // insertion at the caret is the default.
    atCaret_->setChecked(true);
    toClipboard_ =
        new QRadioButton(QStringLiteral("Copier le texte dans le presse-papiers pour un collage ultérieur"));
    toClipboard_->setObjectName(QStringLiteral("toClipboardButton"));
    auto* insertionLayout = new QVBoxLayout(insertion);
    insertionLayout->addWidget(atCaret_);
    insertionLayout->addWidget(toClipboard_);

    auto* options = new QGroupBox(QStringLiteral("Options"));
    convertLineBreaks_ = new QCheckBox(QStringLiteral("Conversion des retours à la ligne en HTML"));
    convertLineBreaks_->setObjectName(QStringLiteral("lineBreaksBox"));
    convertLineBreaks_->setChecked(true);
    removeExtraSpaces_ =
        new QCheckBox(QStringLiteral("Suppression de la mise en forme du format TXT (espaces inutiles)"));
    removeExtraSpaces_->setObjectName(QStringLiteral("spacesBox"));
    removeExtraSpaces_->setChecked(true);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(convertLineBreaks_);
    optionsLayout->addWidget(removeExtraSpaces_);

    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progressBar"));
    progress_->setAccessibleName(QStringLiteral("Avancement de l'importation"));
    progress_->setTextVisible(false);
    // QProgressBar takes an int range, so a count past the int limit is clamped; an empty text
    // gives a range of 0 to 0.
    progress_->setRange(0, int(std::min<qsizetype>(lineCount(text_), std::numeric_limits<int>::max())));
    progress_->setValue(0);

    buttons_ = new QDialogButtonBox;
    QPushButton* ok = addButton(buttons_, QStringLiteral("&OK"), QDialogButtonBox::AcceptRole, "okButton");
    ok->setDefault(true);
    QPushButton* cancel =
        addButton(buttons_, QStringLiteral("A&nnuler"), QDialogButtonBox::RejectRole, "cancelButton");
    QPushButton* help =
        addButton(buttons_, QStringLiteral("&Aide"), QDialogButtonBox::HelpRole, "helpButton");
    connect(ok, &QPushButton::clicked, this, &TextImportDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("importation_txt.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(insertion);
    layout->addWidget(options);
    layout->addWidget(progress_);
    layout->addWidget(buttons_);
}

void TextImportDialog::confirm() {
    // A large file takes a moment: the bar moves and the window keeps drawing meanwhile, but
    // nothing can be clicked until the text is ready.
    buttons_->setEnabled(false);
    const shell::WaitCursor wait;
    const TextImportOptions options{.convertLineBreaks = convertLineBreaks_->isChecked(),
                                    .removeExtraSpaces = removeExtraSpaces_->isChecked()};
    // The lambda holds this, so each progress call reaches showProgress while the loop is still
    // running inside confirm.
    QString tidied =
        tidyImportedText(text_, options, [this](qsizetype linesDone) { showProgress(linesDone); });
    // With the clipboard chosen, result_ is left as it was and only the clipboard receives the
    // text.
    if (toClipboard_->isChecked())
        QApplication::clipboard()->setText(tidied);
    else
        result_ = std::move(tidied);
    buttons_->setEnabled(true);
    accept();
}

void TextImportDialog::showProgress(qsizetype linesDone) {
    // Clamping matters only when the line count went past the int limit, since linesDone never
    // exceeds lineCount.
    progress_->setValue(int(std::min<qsizetype>(linesDone, progress_->maximum())));
    // Excluding user input holds clicks and keys back until the processing ends, while pending
    // paint events still let the bar redraw during the loop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace transforms
