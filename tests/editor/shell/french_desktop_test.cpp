// Around the editor's own texts, the desktop speaks French too: Qt's dialogs, their questions and
// the text fields' menus, the docks' title buttons, and the reason a page could not be saved.
// Qt's French catalogues are loaded as the editor's start loads them, before any window is built.
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "editortest.h"
#include "filesizelimit.h"
#include "platform/qttranslations.h"
#include "shell/documents.h"
#include "shell/filedialogs.h"
#include "shell/pageeditor.h"
#include "shell/sitepaths.h"

using platform::BoxAnswer;

namespace {

// Collects the labels of every button in every QDialogButtonBox under the dialog, so a check does
// not depend on which box holds the button. The failure messages below print this list joined by
// "|".
QStringList buttonTexts(QWidget* dialog) {
    QStringList texts;
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : box->buttons()) texts << button->text();
    return texts;
}

// Lists a menu's labels without its separators. section keeps only the text before the first tab,
// so "Cop&ier\tCtrl+C" gives "Cop&ier".
QStringList actionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);  // without the shortcut
    return texts;
}

}  // namespace

// init gives each test a sandbox seeded with the program folder, and cleanup ends it, so no test
// sees another's files.
class FrenchDesktopTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { beginTest(test_support::Sandbox::Seed::ProgramFolder); }
    void cleanup() { endTest(); }

    void qtDialogsSpeakFrench();
    void theOverwriteQuestionIsFrench();
    void contextMenusAreFrench();
    void dockTitleButtonsHaveFrenchNames();
    void aFailedSaveSaysWhyInFrench();
};

// The catalogue names are compared exactly, so an extra or a missing one fails the case. This runs
// once, before any test builds a widget, because widgets take their texts when they are built.
void FrenchDesktopTest::initTestCase() {
    QCOMPARE(platform::installFrenchQtTexts(), QStringList({"qtbase_fr", "qscintilla_fr"}));
}

void FrenchDesktopTest::qtDialogsSpeakFrench() {
    QColorDialog colours;
    // A native dialog would take its texts from the desktop rather than from Qt's catalogue, so
    // Qt's own widget is forced here and for the file dialog below.
    colours.setOption(QColorDialog::DontUseNativeDialog);
    QCOMPARE(colours.windowTitle(), QString("Sélectionner une couleur"));
    QVERIFY2(buttonTexts(&colours).contains("Annuler"), qPrintable(buttonTexts(&colours).join('|')));

    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setFileMode(QFileDialog::ExistingFile);
    // The ampersand marks the mnemonic letter, so labels are compared with it in place.
    QVERIFY2(buttonTexts(&files).contains("&Ouvrir"), qPrintable(buttonTexts(&files).join('|')));
    QVERIFY(buttonTexts(&files).contains("Annuler"));
    // Switching the same dialog to save mode relabels its accept button.
    files.setAcceptMode(QFileDialog::AcceptSave);
    QVERIFY2(buttonTexts(&files).contains("&Enregistrer"), qPrintable(buttonTexts(&files).join('|')));

    QPrinter printer;
    QPrintDialog print(&printer);
    QCOMPARE(print.windowTitle(), QString("Imprimer"));
    QVERIFY2(buttonTexts(&print).contains("Im&primer"), qPrintable(buttonTexts(&print).join('|')));
}

void FrenchDesktopTest::theOverwriteQuestionIsFrench() {
    const QString existing = write("site/index.htm", "<p>déjà là</p>");
    QFileDialog dialog(nullptr, QString(), path("site"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(existing);
    QString question;
    // A zero-delay timer fires only once an event loop runs. Here that loop is the overwrite
    // question's own modal loop, started by the Save click below. The timer records the question
    // and answers No.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        question = box->text();
        box->button(QMessageBox::No)->click();
    });
    // open() shows the dialog without blocking, so the test can press Save itself.
    dialog.open();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    buttons->button(QDialogButtonBox::Save)->click();
    QVERIFY2(question.startsWith("Le fichier index.htm existe déjà"), qPrintable(question));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));  // refused: nothing chosen yet
}

void FrenchDesktopTest::contextMenusAreFrench() {
    QLineEdit field("texte");
    field.selectAll();
    // createStandardContextMenu hands the menu to the caller, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QVERIFY2(actionTexts(menu.get()).contains("Cop&ier"), qPrintable(actionTexts(menu.get()).join('|')));
    QVERIFY(actionTexts(menu.get()).contains("Tout sélectionner"));


    QPlainTextEdit notes;
    notes.setPlainText("notes");
    notes.selectAll();
    std::unique_ptr<QMenu> notesMenu(notes.createStandardContextMenu());
    const QStringList texts = actionTexts(notesMenu.get());
    QVERIFY2(texts.contains("Cop&ier") && texts.contains("Co&uper"), qPrintable(texts.join('|')));
}

void FrenchDesktopTest::dockTitleButtonsHaveFrenchNames() {
    shell::MainWindow* w = start();
    QVERIFY(w);
    const QList<QDockWidget*> docks = w->findChildren<QDockWidget*>();
    QVERIFY(!docks.isEmpty());
    for (QDockWidget* dock : docks) {
        QStringList names;
        // Only direct children are taken, so buttons inside the dock's content are left out.
        // Sorting makes the comparison independent of child order, and the list must hold exactly
        // these two names.
        for (auto* button : dock->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            names << button->accessibleName();
        names.sort();
        QCOMPARE(names, QStringList({"Détacher", "Fermer"}));
    }
}

void FrenchDesktopTest::aFailedSaveSaysWhyInFrench() {
    shell::MainWindow* w = start();
    QVERIFY(w);
    // Saved into a folder that does not exist.
    w->documents().addDocument(shell::kUntitled, shell::kUntitled);
    w->editor()->replaceSelection("<p>texte</p>");
    const QString nowhere = path("pas/de/dossier/p.htm");
    // Both answers are queued before the command runs. The save dialog returns a path whose
    // folders are missing, and the error box is acknowledged without blocking.
    shell::answerNextSaveDialog(nowhere);
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("fileSaveAs")->trigger();
    // The box text is the I/O message, then the system's reason on a second line.
    QCOMPARE(boxTexts(), QStringList{"Erreur d'entrée/sortie : impossible d'écrire \"" + nowhere +
                                     "\".\nFichier ou dossier introuvable"});

    // The disk fills up while a page is saved: the old page stays whole.
    const QString page = write("page.htm", "<p>ancien</p>");
    w->documents().openFile(page);
    // The selection becomes 5000 characters, so the save writes more than the 1024 given to
    // fullDisk below.
    w->editor()->replaceSelection(QString(5000, u'x'));
    platform::answerNextBox(BoxAnswer::Ok);
    {
        // fullDisk lives only inside these braces, so only this save runs under it.
        FileSizeLimit fullDisk(1024);
        w->command("fileSave")->trigger();
    }
    // Box texts build up over the whole test: the first is the earlier failure and the second is
    // this one.
    QCOMPARE(boxTexts().size(), 2);
    QCOMPARE(boxTexts()[1], "Erreur d'entrée/sortie : impossible d'écrire \"" + page +
                                "\".\nLe fichier dépasse la taille permise");
    // The file still holds its earlier bytes, so the failed save left the old page whole.
    QCOMPARE(readBytes(page), QByteArray("<p>ancien</p>"));
}

QTEST_MAIN(FrenchDesktopTest)
#include "french_desktop_test.moc"
