// The site-wide search and replace on the real main window and real files: which pages change and
// how, which stay untouched to their dates, the open pages, the page choice and Cancel.
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include "editortest.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"

namespace {

// Looks a child up by object name and stops the whole run with qFatal when it is absent, so the
// message names the missing widget.
template <typename T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// A fixed time far in the past, used to show that a file left alone keeps its date.
const QDateTime kOldDate = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);

// setFileTime needs an open file, hence the read-write open. A failing QVERIFY only leaves this
// helper.
void makeOld(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(kOldDate, QFileDevice::FileModificationTime));
}

// The list's texts in display order, so a whole list can be compared at once.
QStringList entries(QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

}  // namespace

class SiteReplaceTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void replacesInEachPageInItsOwnForm();
    void emptySearchTextIsRefused();
    void uncheckedPagesAreLeftAlone();
    void openPagesFollowAsOneUndoStep();
    void cancelLeavesEachFileWholeOrUntouched();

private:
    QString site(const QString& relative) const { return path("site/" + relative); }
    void useSite() { setting("WEB", "repertoire", path("site")); }
    // Runs the command with the dialog answered by act.
    void withDialog(std::function<void(QWidget*)> act);
    static void replace(QWidget* dialog, const QString& searched, const QString& replacement);
};

void SiteReplaceTest::withDialog(std::function<void(QWidget*)> act) {
    bool answered = false;
    // Registered before the trigger, because the modal dialog blocks until it is closed. answered
    // proves it really appeared.
    onNextModal("TForm33", [&](QWidget* w) {
        answered = true;
        act(w);
    });
    window()->command(QStringLiteral("siteSearchReplace"))->trigger();
    QVERIFY(answered);
}

void SiteReplaceTest::replace(QWidget* w, const QString& searched, const QString& replacement) {
    child<QPlainTextEdit>(w, "RichEdit1")->setPlainText(searched);
    child<QPlainTextEdit>(w, "RichEdit2")->setPlainText(replacement);
    child<QPushButton>(w, "replaceButton")->click();
    // The run ends asynchronously. Polling the status label waits until every chosen page is done.
    QTRY_COMPARE(child<QLabel>(w, "Label4")->text(), QStringLiteral("Remplacement terminé."));
}

void SiteReplaceTest::replacesInEachPageInItsOwnForm() {
    // CR LF, Windows-1252 with a "§" of its own, and a page of a subfolder with LF only.
    write("site/index.htm", "<html><TITLE>Accueil</TITLE>\r\n<p>\xa7 1</p>\r\n");
    write("site/sous/page.htm", "<Title>Sous</Title>\n<p>été</p>\n");
    write("site/sans.html", "<p>rien ici</p>");
    write("site/image.gif", "GIF89a title");
    makeOld(site("sans.html"));
    useSite();
    QVERIFY(start());
    withDialog([&](QWidget* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Recherche/Remplacement dans les pages du site"));
        auto* list = child<QListWidget>(w, "liste");
        // Only .htm and .html files are listed, with subfolder pages given relative to the site
        // folder. The image is left out, and every entry starts checked.
        QCOMPARE(entries(list), (QStringList{"index.htm", "sous/page.htm", "sans.html"}));
        for (int i = 0; i < list->count(); ++i) QCOMPARE(list->item(i)->checkState(), Qt::Checked);
        QVERIFY(!child<QProgressBar>(w, "Gauge1")->isVisible());
        // Case ignored: "<TITLE>" and "<Title>" alike; the replacement holds the searched text.
        replace(w, "title", "title x");
        // The gauge counts the pages handled: 3 of 3.
        QCOMPARE(child<QProgressBar>(w, "Gauge1")->value(), 3);
        child<QPushButton>(w, "closeButton")->click();
    });
    // The CR LF line breaks and the single byte stay as they were. Only the matched text changes.
    QCOMPARE(readBytes(site("index.htm")), QByteArray("<html><title x>Accueil</title x>\r\n<p>\xa7 1</p>\r\n"));
    // The page's é comes back as the same two UTF-8 bytes, so the file was written in its own
    // encoding.
    QCOMPARE(readBytes(site("sous/page.htm")), QByteArray("<title x>Sous</title x>\n<p>\xc3\xa9t\xc3\xa9</p>\n"));
    QCOMPARE(readBytes(site("sans.html")), QByteArray("<p>rien ici</p>"));
    // A page without a match is not rewritten at all, so its date does not change either.
    QCOMPARE(QFileInfo(site("sans.html")).lastModified(), kOldDate);
    QCOMPARE(readBytes(site("image.gif")), QByteArray("GIF89a title"));

    // Case kept, and a text over two lines written with the page's own line break.
    withDialog([&](QWidget* w) {
        // With c1 checked the case must match. The search text is written in the lower case the
        // first run left behind.
        child<QCheckBox>(w, "c1")->setChecked(true);
        // The search's "\n" matches the file's CR LF, and the replacement's "\n" is written back
        // as CR LF.
        replace(w, "Accueil</title x>\n<p>", "Maison</TITLE>\n<P>");
        child<QPushButton>(w, "closeButton")->click();
    });
    QCOMPARE(readBytes(site("index.htm")), QByteArray("<html><title x>Maison</TITLE>\r\n<P>\xa7 1</p>\r\n"));
}

void SiteReplaceTest::emptySearchTextIsRefused() {
    write("site/index.htm", "<p>a</p>");
    makeOld(site("index.htm"));
    useSite();
    QVERIFY(start());
    withDialog([&](QWidget* w) {
        // The next message box is answered in advance, and boxTexts then returns what it said.
        platform::answerNextBox(platform::BoxAnswer::Ok);
        child<QPushButton>(w, "replaceButton")->click();
        QCOMPARE(boxTexts(), QStringList{"Vous devez préciser un texte à rechercher dans les pages du site..."});
        // No run starts, so the status label stays hidden and the file keeps its old date.
        QVERIFY(!child<QLabel>(w, "Label4")->isVisible());
        child<QPushButton>(w, "closeButton")->click();
    });
    QCOMPARE(QFileInfo(site("index.htm")).lastModified(), kOldDate);
}

void SiteReplaceTest::uncheckedPagesAreLeftAlone() {
    write("site/a.htm", "<p>a</p>");
    write("site/b.htm", "<p>a</p>");
    useSite();
    QVERIFY(start());
    withDialog([&](QWidget* w) {
        auto* all = child<QCheckBox>(w, "CheckBox1");
        auto* list = child<QListWidget>(w, "liste");
        QCOMPARE(all->checkState(), Qt::Checked);
        // The "all" box cycles through three states. Only reaching the unchecked state changes the
        // entries.
        all->click();  // checked -> undetermined: the entries stay as they are
        QCOMPARE(all->checkState(), Qt::PartiallyChecked);
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        all->click();  // -> unchecked: every entry unchecked
        QCOMPARE(all->checkState(), Qt::Unchecked);
        QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
        // Only b.htm is chosen again, so a.htm must stay as it was even though it matches too.
        list->item(1)->setCheckState(Qt::Checked);
        replace(w, "a", "b");
        child<QPushButton>(w, "closeButton")->click();
    });
    QCOMPARE(readBytes(site("a.htm")), QByteArray("<p>a</p>"));
    QCOMPARE(readBytes(site("b.htm")), QByteArray("<p>b</p>"));
}

void SiteReplaceTest::openPagesFollowAsOneUndoStep() {
    write("site/index.htm", "<p>vieux</p>\r\n<p>vieux</p>\r\n");
    write("site/autre.htm", "<p>vieux</p>");
    useSite();
    QVERIFY(start());
    shell::EditorHost& host = window()->host();
    host.documents().openFile(site("index.htm"));
    host.documents().openFile(site("autre.htm"));
    // autre.htm was opened last, so it holds tab 1 and is active.
    QCOMPARE(host.documents().activeIndex(), 1);
    withDialog([&](QWidget* w) {
        replace(w, "vieux", "neuf");
        child<QPushButton>(w, "closeButton")->click();
    });
    // The tab that was active stays active; both pages show the new text.
    QCOMPARE(host.documents().activeIndex(), 1);
    QCOMPARE(host.editor().wholeText(), QStringLiteral("<p>neuf</p>"));
    host.documents().tabs()->setCurrentIndex(0);
    // (the editor holds its lines with "\n", whatever the file's line breaks)
    QCOMPARE(host.editor().wholeText(), QStringLiteral("<p>neuf</p>\n<p>neuf</p>\n"));
    // One undo brings back both lines, so every replacement in a page is a single step. Undo
    // changes only the editor, not the file on disk.
    host.editor().undo();
    QCOMPARE(host.editor().wholeText(), QStringLiteral("<p>vieux</p>\n<p>vieux</p>\n"));
    QCOMPARE(readBytes(site("index.htm")), QByteArray("<p>neuf</p>\r\n<p>neuf</p>\r\n"));
    // Redo puts the buffer back in line with the file before the test ends.
    host.editor().redo();
}

void SiteReplaceTest::cancelLeavesEachFileWholeOrUntouched() {
    // Each file is 2000 lines of 15 bytes, 30000 bytes in all. Across 400 files the run is long
    // enough to still be going when Cancel is clicked.
    const QByteArray original = QByteArray("<p>ancien</p>\r\n").repeated(2000);
    const QByteArray replaced = QByteArray("<p>nouveau</p>\r\n").repeated(2000);
    // The number is padded to three digits, giving p000 to p399.
    for (int i = 0; i < 400; ++i) write(QStringLiteral("site/p%1.htm").arg(i, 3, 10, QChar(u'0')), original);
    useSite();
    QVERIFY(start());
    withDialog([&](QWidget* w) {
        child<QPlainTextEdit>(w, "RichEdit1")->setPlainText("ancien");
        child<QPlainTextEdit>(w, "RichEdit2")->setPlainText("nouveau");
        child<QPushButton>(w, "replaceButton")->click();
        auto* close = child<QPushButton>(w, "closeButton");
        // While the run goes on, the close button reads Annuler, and clicking it stops the run.
        QCOMPARE(close->text(), QStringLiteral("A&nnuler"));
        close->click();
        QTRY_COMPARE(close->text(), QStringLiteral("&Fermer"));
        QVERIFY(w->isVisible());  // Cancel ends the run, not the dialog
        close->click();
    });
    int changed = 0;
    for (int i = 0; i < 400; ++i) {
        const QByteArray bytes = readBytes(site(QStringLiteral("p%1.htm").arg(i, 3, 10, QChar(u'0'))));
        // A file is either still the original or fully replaced. A half-written mix fails here.
        QVERIFY(bytes == original || bytes == replaced);
        changed += bytes == replaced;
    }
    // At least one file must be left as it was, or Cancel did nothing.
    QVERIFY2(changed < 400, "the run was not stopped");
}

QTEST_MAIN(SiteReplaceTest)
#include "site_replace_test.moc"
