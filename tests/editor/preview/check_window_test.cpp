// The page check as a user runs it, offscreen: the real window and editor control, the real
// validator process found beside the test program, its real results file.
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include "preview/pagecheck.h"
#include <QtTest>

#include "editorwindow.h"
#include "platform/paths.h"
#include "preview/preview.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/mainwindow.h"
#include "shell/channellistener.h"
#include "shell/pageeditor.h"
#include "wizards/wizards.h"

using platform::BoxAnswer;
using shell::LineMark;

namespace {

// The page of the issue: three pictures without ALT (warnings) and one invalid alignment (error).
const QByteArray kFaultyPage =
    "<html>\r\n<head>\r\n<title>Essai</title>\r\n</head>\r\n<body>\r\n<img src=\"a.gif\">\r\n"
    "<img src=\"b.gif\">\r\n<img src=\"c.gif\">\r\n<p align=\"middle\">x</p>\r\n</body>\r\n</html>\r\n";

const QByteArray kCleanPage =
    "<html>\r\n<head>\r\n<title>Essai</title>\r\n</head>\r\n<body>\r\n<p>Bonjour</p>\r\n</body>\r\n</"
    "html>\r\n";

}  // namespace

class CheckTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newPageLinkedAndChecked();
    void cleanPageIsDeclaredConforming();
    void findingsListedCountedAndMarked();
    void closingTheResultsWindowTakesTheMarkOff();
    void marksAndFindingsFollowTheirPage();
    void commandLineCarriesThePathWhole();
    void wrappedLinesAreCheckedAsShown();
    void quoteRunningToLineEndIsNoSuccess();
    void missingValidator();
    void validatorWithoutResults();

private:
    shell::MainWindow* openPage(const QString& relative, const QByteArray& bytes);
    void check();
    QStringList captions() const;
    QTreeWidgetItem* entry(const QString& caption) const;
    void click(QTreeWidgetItem* item) const;
    QColor lineBackground(int line) const;
    int markedLines() const;
    preview::PageCheck* pageCheck() const { return features()->pageCheck(); }
    QDockWidget& resultsWindow() const { return pageCheck()->resultsWindow(); }
    shell::PageEditor* editor() const { return env->window()->editor(); }

    std::unique_ptr<test_support::EditorWindow> env;
    preview::PreviewFeatures* features() const {
        return env->window()->host().findChild<preview::PreviewFeatures*>();
    }
};

void CheckTest::init() {
    env = std::make_unique<test_support::EditorWindow>();
}

void CheckTest::cleanup() {
    const QStringList unexpected = env->modals.unanswered();
    env.reset();
    QCOMPARE(unexpected, QStringList());
}

shell::MainWindow* CheckTest::openPage(const QString& relative, const QByteArray& bytes) {
    shell::MainWindow* w = env->start();
    if (!w)
        return nullptr;
    w->documents().openFile(env->sandbox.write(relative, bytes));
    return w->documents().count() == 1 ? w : nullptr;
}

void CheckTest::check() {
    env->window()->command("toolsCheckPage")->trigger();
}

QStringList CheckTest::captions() const {
    QStringList out;
    QTreeWidget* list = pageCheck()->panel()->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
    return out;
}

QTreeWidgetItem* CheckTest::entry(const QString& caption) const {
    const auto found = pageCheck()->panel()->list()->findItems(caption, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Selects an entry as the user does, with a click on it.
void CheckTest::click(QTreeWidgetItem* item) const {
    QVERIFY(item);
    QTreeWidget* list = pageCheck()->panel()->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The colour the editor paints a line with, read from the screen right of the line's text.
QColor CheckTest::lineBackground(int line) const {
    editor()->goToLine(line);
    const long start = editor()->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line - 1);
    const int y = int(editor()->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, start)) +
                  int(editor()->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, line - 1)) / 2;
    const QImage shot = editor()->viewport()->grab().toImage();
    return shot.pixelColor(shot.width() - 20, y);
}

// ---------------------------------------------------------------------------------------------

void CheckTest::newPageLinkedAndChecked() {
    shell::MainWindow* w = env->start();
    QVERIFY(w);
    env->modals.onNextDialog([](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QString("TForm6"));
        QTest::keyClicks(dialog->findChild<QLineEdit*>("titleEdit"), "Mon jardin");
        QTest::keyClicks(dialog->findChild<QLineEdit*>("descriptionEdit"), "Fleurs et potager");
        dialog->findChild<QPushButton*>("okButton")->click();
    });
    w->command("fileNewPage")->trigger();
    QCOMPARE(w->documents().count(), 1);
    env->modals.onNextDialog([](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QString("TForm2"));
        QTest::keyClicks(dialog->findChild<QComboBox*>("linkCombo")->lineEdit(), "http://www.exemple.fr/");
        dialog->findChild<QPushButton*>("okButton")->click();
    });
    w->command("pageExternalLink")->trigger();
    QTest::keyClicks(editor(), "Voisins");
    QVERIFY(editor()->wholeText().contains("<a href=\"http://www.exemple.fr/\">Voisins</a>"));

    check();
    QCOMPARE(captions(), QStringList{"Page vérifiée avec succès."});
    QCOMPARE(
        pageCheck()->panel()->messageArea()->text(),
        QString("La page \"sans nom\" est conforme aux normes HTML du Consortium W3. Ceci garantie un bon "
                "rendu ainsi qu'une vitesse d'interprétation optimale avec les navigateurs WEB."));
    QCOMPARE(pageCheck()->panel()->summaryLine()->text(), QString("0 erreur et 0 avertissement."));
}

void CheckTest::cleanPageIsDeclaredConforming() {
    shell::MainWindow* w = openPage("site/accueil.htm", kCleanPage);
    QVERIFY(w);
    check();
    QCOMPARE(captions(), QStringList{"Page vérifiée avec succès."});
    QVERIFY(!pageCheck()->panel()->list()->topLevelItem(0)->icon(0).isNull());
    QCOMPARE(
        pageCheck()->panel()->messageArea()->text(),
        QString("La page \"accueil.htm\" est conforme aux normes HTML du Consortium W3. Ceci garantie un bon "
                "rendu ainsi qu'une vitesse d'interprétation optimale avec les navigateurs WEB."));
    QCOMPARE(pageCheck()->panel()->summaryLine()->text(), QString("0 erreur et 0 avertissement."));
    QVERIFY2(QRegularExpression("^[1-9][0-9]* lignes vérifiées \\(100\\.0%\\)$")
                 .match(resultsWindow().windowTitle())
                 .hasMatch(),
             qPrintable(resultsWindow().windowTitle()));
    QVERIFY(resultsWindow().isVisible());
    QVERIFY(resultsWindow().isFloating());
    QVERIFY(w->button("buttonCheckPage")->isEnabled());
    // The validator's notice reached the window it names.
    QTRY_VERIFY(w->channel()->messagesDropped() > 0);
    // The results file is gone, the temporary page stays beside the page.
    QVERIFY(QFileInfo::exists(env->sandbox.path("site/tramelle-temp.htm")));
    QVERIFY(!QFileInfo::exists(env->sandbox.path("site/tramelle-temp.val")));
    // Selecting the success entry changes nothing.
    click(pageCheck()->panel()->list()->topLevelItem(0));
    QCOMPARE(pageCheck()->markedLine(), -1);
}

void CheckTest::findingsListedCountedAndMarked() {
    QVERIFY(openPage("site/faute.htm", kFaultyPage));
    check();
    QCOMPARE(captions(), QStringList({"Avertissement à la ligne 6.", "Avertissement à la ligne 7.",
                                      "Avertissement à la ligne 8.", "Erreur à la ligne 9."}));
    QCOMPARE(pageCheck()->panel()->summaryLine()->text(), QString("1 erreur et 3 avertissements."));
    QVERIFY(pageCheck()->panel()->messageArea()->text().isEmpty());
    const QColor plain = lineBackground(2);

    // An error: red line, white text, mark 1, caret at the line's start.
    click(entry("Erreur à la ligne 9."));
    QVERIFY(pageCheck()->panel()->messageArea()->text().contains("\"middle\""));
    QCOMPARE(pageCheck()->markedLine(), 9);
    QVERIFY(editor()->lineHasMark(9, LineMark::Error));
    QCOMPARE(editor()->caretColumnLine(), qMakePair(1, 9));
    QCOMPARE(lineBackground(9), QColor(0xFF, 0x00, 0x00));

    // A warning afterwards: the error's line gets its colours back, the warning's line is marked.
    click(entry("Avertissement à la ligne 7."));
    QVERIFY(pageCheck()->panel()->messageArea()->text().contains("ALT"));
    QVERIFY(!editor()->lineHasMark(9, LineMark::Error));
    QCOMPARE(lineBackground(9), plain);
    QVERIFY(editor()->lineHasMark(7, LineMark::Warning));
    QCOMPARE(lineBackground(7), QColor(0xFE, 0xC8, 0x7E));
    QCOMPARE(editor()->caretColumnLine(), qMakePair(1, 7));

    // A new check clears the list and the mark first.
    editor()->setCaretColumnLine(1, 6);
    editor()->replaceSelection("<img src=\"d.gif\" alt=\"d\">\n");
    check();
    QCOMPARE(captions().size(), 4);
    QCOMPARE(captions().first(), QString("Avertissement à la ligne 7."));
    QVERIFY(!editor()->lineHasMark(8, LineMark::Warning));
    QCOMPARE(lineBackground(8), plain);
}

void CheckTest::closingTheResultsWindowTakesTheMarkOff() {
    QVERIFY(openPage("site/faute.htm", kFaultyPage));
    check();
    click(entry("Avertissement à la ligne 6."));
    QVERIFY(editor()->lineHasMark(6, LineMark::Warning));
    QVERIFY(resultsWindow().close());
    QVERIFY(!editor()->lineHasMark(6, LineMark::Warning));
    QCOMPARE(pageCheck()->markedLine(), 6);
    // The next check shows the window again.
    check();
    QVERIFY(resultsWindow().isVisible());
}

void CheckTest::marksAndFindingsFollowTheirPage() {
    shell::MainWindow* w = openPage("site/a.htm", kFaultyPage);
    QVERIFY(w);
    shell::Documents& pages = w->documents();
    check();
    click(entry("Erreur à la ligne 9."));
    QCOMPARE(markedLines(), 1);

    // A check of another page takes the first page's mark off.
    pages.openFile(env->sandbox.write("site/b.htm", kFaultyPage));
    check();
    click(entry("Avertissement à la ligne 6."));
    QVERIFY(editor()->lineHasMark(6, LineMark::Warning));
    pages.tabs()->setCurrentIndex(0);
    QCOMPARE(markedLines(), 0);

    // A finding chosen while another page is shown leads to its own page, still with one mark.
    click(entry("Avertissement à la ligne 8."));
    QCOMPARE(pages.activeIndex(), 1);
    QVERIFY(editor()->lineHasMark(8, LineMark::Warning));
    QCOMPARE(markedLines(), 1);

    // Closing the checked page clears its findings and the results window.
    w->command("fileClose")->trigger();
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pageCheck()->panel()->list()->topLevelItemCount(), 0);
    QVERIFY(pageCheck()->panel()->summaryLine()->text().isEmpty());
    QVERIFY(!resultsWindow().isVisible());
    QCOMPARE(markedLines(), 0);
}

int CheckTest::markedLines() const {
    int marked = 0;
    for (int line = 0; line < editor()->lines(); ++line)
        marked += editor()->markersAtLine(line) != 0;
    return marked;
}

void CheckTest::commandLineCarriesThePathWhole() {
    // The validator is started through a script that notes its arguments and then runs it.
    const QString validator = platform::executableFolder() + "tramellehtml";
    const QString arguments = env->sandbox.path("arguments.txt");
    QVERIFY(openPage("mon site/page une.htm", kFaultyPage));
    pageCheck()->setValidatorPath(env->sandbox.script(
        "bin/tramellehtml",
        "printf '%s\\n' \"$@\" > '" + arguments.toUtf8() + "'\nexec '" + validator.toUtf8() + "' \"$@\"\n"));
    check();
    QCOMPARE(QString::fromUtf8(test_support::Sandbox::read(arguments)),
             "-e,TForm1,80,\n" + env->sandbox.path("mon site/tramelle-temp.htm") + "\n");
    QCOMPARE(pageCheck()->panel()->summaryLine()->text(), QString("1 erreur et 3 avertissements."));
}

void CheckTest::wrappedLinesAreCheckedAsShown() {
    // A long paragraph of accented words (several bytes to a letter in the editor) with a picture
    // near its end, and a picture on the line after it.
    QByteArray paragraph = "<p>";
    for (int i = 0; i < 50; ++i) paragraph += "\xE9t\xE9" + QByteArray::number(i) + " ";
    paragraph += "<img src=\"b.gif\"> fin</p>\r\n";
    QVERIFY(openPage("site/long.htm",
                     "<html>\r\n<body>\r\n" + paragraph + "<img src=\"a.gif\">\r\n</body>\r\n</html>\r\n"));
    QCOMPARE(editor()->wrapMode(), QsciScintilla::WrapWord);
    QTest::qWait(50);  // the editor lays out the lines on screen
    int shownBefore = 0;
    for (int line = 0; line < 3; ++line)
        shownBefore += int(editor()->SendScintilla(QsciScintilla::SCI_WRAPCOUNT, line));
    QVERIFY2(shownBefore > 3, "the long paragraph wraps");
    // The line on screen where the picture inside the paragraph begins.
    const auto heightAt = [this](long position) {
        return int(editor()->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, position));
    };
    const long paragraphStart = editor()->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, 2);
    const long picture =
        editor()->positionFromOffset(int(editor()->wholeText().indexOf("<img src=\"b.gif\">")));
    const int lineHeight = int(editor()->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 2));
    const int pictureLine = 3 + (heightAt(picture) - heightAt(paragraphStart)) / lineHeight;
    QVERIFY(pictureLine > 3);

    check();
    const QString inParagraph = QString("Avertissement à la ligne %1.").arg(pictureLine);
    const QString after = QString("Avertissement à la ligne %1.").arg(shownBefore + 1);
    QVERIFY2(captions().contains(inParagraph) && captions().contains(after),
             qPrintable(captions().join('|')));
    // The page checked has the lines as the editor shows them.
    const QList<QByteArray> checked =
        test_support::Sandbox::read(env->sandbox.path("site/tramelle-temp.htm")).split('\n');
    QVERIFY(checked.value(shownBefore).startsWith("<img src=\"a.gif\">"));
    QVERIFY(checked.value(pictureLine - 1).contains("<img"));

    click(entry(after));
    QVERIFY(editor()->lineHasMark(4, LineMark::Warning));
    QCOMPARE(editor()->caretColumnLine(), qMakePair(1, 4));

    // A line the editor wrapped: its editor line is marked, the caret goes to where it begins on
    // screen.
    click(entry(inParagraph));
    QVERIFY(!editor()->lineHasMark(4, LineMark::Warning));
    QVERIFY(editor()->lineHasMark(3, LineMark::Warning));
    const long caret = editor()->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    QCOMPARE(heightAt(caret), heightAt(picture));
    QCOMPARE(editor()->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, caret),
             editor()->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, paragraphStart));
}

void CheckTest::quoteRunningToLineEndIsNoSuccess() {
    QVERIFY(openPage("site/quote.htm",
                     "<html>\r\n<body>\r\n<p><a href=\"x.htm>x</a></p>\r\n</body>\r\n</html>\r\n"));
    check();
    // The validator's findings all speak of the line's end: none is listed, none is counted, and
    // the page is not declared conforming either.
    QCOMPARE(captions(), QStringList());
    QCOMPARE(pageCheck()->panel()->summaryLine()->text(), QString("0 erreur et 0 avertissement."));
    QVERIFY(pageCheck()->panel()->messageArea()->text().isEmpty());
}

void CheckTest::missingValidator() {
    shell::MainWindow* w = openPage("site/faute.htm", kFaultyPage);
    QVERIFY(w);
    pageCheck()->setValidatorPath(env->sandbox.path("nulle-part/tramellehtml"));
    platform::answerNextBox(BoxAnswer::Ok);
    check();
    QCOMPARE(env->boxes.texts(),
             QStringList{"Le module de vérification syntaxique de Tramelle n'a pas été trouvé ! "
                         "Impossible de vérifier la page en cours..."});
    QCOMPARE(env->boxes.boxes.first().kind, platform::BoxKind::Error);
    QVERIFY(!resultsWindow().isVisible());
    QVERIFY(w->button("buttonCheckPage")->isEnabled());
    QVERIFY(captions().isEmpty());
}

void CheckTest::validatorWithoutResults() {
    shell::MainWindow* w = openPage("site/faute.htm", kFaultyPage);
    QVERIFY(w);
    pageCheck()->setValidatorPath(env->sandbox.script("bin/tramellehtml", "exit 0\n"));
    platform::answerNextBox(BoxAnswer::Ok);
    check();
    QCOMPARE(env->boxes.texts(), QStringList{"Erreur dans le module de vérification syntaxique de Tramelle. "
                                              "Impossible de terminer la vérification la page..."});
    QVERIFY(!resultsWindow().isVisible());
    QVERIFY(w->button("buttonCheckPage")->isEnabled());
}

QTEST_MAIN(CheckTest)
#include "check_window_test.moc"
