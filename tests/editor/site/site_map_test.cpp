// The " Site " view on the real main window and a real site folder: the map's boxes and rows,
// expansion and collapse, the selected page's properties and links, title editing, the start
// page dialog, "Editer la page" and the statistics.
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "editortest.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "site/sitemapview.h"

using site::BoxPicture;
using site::PageBox;

namespace {

// Looks a child up by object name and stops the whole run with qFatal when it is absent, so a
// renamed widget is reported by its class and name instead of crashing later on a null pointer.
template <typename T>
T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// A fixed time far in the past, so a file the code must not touch can be told apart from one it
// rewrote just now.
const QDateTime kOldDate = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);

// Sets the file's modification time to kOldDate. The file is opened read-write because setFileTime
// needs an open file. A failing QVERIFY here only leaves this helper, so the calling test goes on.
void makeOld(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(kOldDate, QFileDevice::FileModificationTime));
}

}  // namespace

class SiteMapTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void homeRowOfTheExampleSite();
    void expandingAndCollapsing();
    void selectingShowsThePage();
    void typedTitleIsWrittenInThePagesOwnForm();
    void secondBuildAsksForTheStartPage();
    void editPageOpensIt();
    void statistics();
    void folderWithoutPagesAsksForTheSiteOnce();

private:
    // Paths in the test folder's "site" subfolder, which exampleSite fills and the WEB/repertoire
    // setting points at.
    QString site(const QString& relative) const { return path("site/" + relative); }
    void exampleSite();
    site::SiteMap* enterSiteView();
    // Reads map_, which enterSiteView sets, so each test must enter the site view before it looks
    // at boxes.
    std::vector<PageBox*> boxes() const { return map_->boxes(); }
    // Returns the first box with that link. The search runs again at every call, because expanding
    // or collapsing rebuilds the list and stale pointers must not be kept.
    PageBox* box(const QString& link) const {
        for (PageBox* b : map_->boxes())
            if (b->link() == link)
                return b;
        qFatal("no box %s", qPrintable(link));
    }
    // Set only by enterSiteView. It stays null until then.
    site::SiteMap* map_ = nullptr;
};

// index.htm links to two local pages, a mail address, a remote page and a missing file, and shows
// one 2048-byte image. b.htm has a title with HTML entities and links to c, d and a mail address.
// a.htm has a head but no title. Together they give every picture kind and both expandable and
// leaf boxes.
void SiteMapTest::exampleSite() {
    write("site/index.htm",
          "<html><head><title>Accueil</title></head><body>\r\n"
          "<a href=\"a.htm\">A</a> <a href=\"b.htm\">B</a> <a href=\"mailto:moi@ici.fr\">m</a>\r\n"
          "<a href=\"http://ailleurs.fr/p.htm\">r</a> <a href=\"absent.htm\">x</a>\r\n"
          "<img src=\"logo.gif\"></body></html>\r\n");
    write("site/logo.gif", QByteArray(2048, 'g'));
    write("site/a.htm", "<html><HEAD></HEAD><body><a href=\"c.htm\">c</a></body></html>\r\n");
    write("site/b.htm",
          "<html><head><title>Page B &eacute;t&eacute;</title></head>\r\n"
          "<a href=\"c.htm\">c</a><a href=\"d.htm\">d</a><a href=\"mailto:a@b.fr\">m</a></html>\r\n");
    write("site/c.htm", "<html><title>C</title></html>");
    write("site/d.htm", "<html><title>D</title></html>");
    setting("WEB", "repertoire", path("site"));
}

// The map is looked up before the view is shown. Showing the view is what builds the map from the
// WEB/repertoire folder, so the setting must be written before start().
site::SiteMap* SiteMapTest::enterSiteView() {
    map_ = window()->host().findChild<site::SiteMap*>();
    if (!map_)
        qFatal("no site map");
    window()->host().showView(shell::View::Site);
    return map_;
}

void SiteMapTest::homeRowOfTheExampleSite() {
    exampleSite();
    QVERIFY(start());
    enterSiteView();
    const std::vector<PageBox*> all = boxes();
    // One home box and one box per link of index.htm: a.htm, b.htm, the mail link, the remote page
    // and absent.htm. The image is not a link, so it gets no box.
    QCOMPARE(all.size(), size_t(6));
    PageBox* home = all[0];
    QVERIFY(home->isHome());
    QCOMPARE(home->label(), QStringLiteral("index"));
    // The home box is 150 by 60 and centred on the window: with a width of 800 it spans 325 to
    // 475, at top 20.
    QCOMPARE(home->boxRect(), QRect(window()->width() / 2 - 75, 20, 150, 60));
    QVERIFY(home->isSelected());
    // Five boxes 106 pixels apart, the middle one centred under the home box.
    for (int i = 1; i < 5; ++i) QCOMPARE(all[i + 1]->boxRect().left() - all[i]->boxRect().left(), 106);
    // The middle box is all[3]. Its left edge plus 45 lands on the home box's centre, its left
    // plus 75.
    QCOMPARE(all[3]->boxRect().left() + 45, home->boxRect().left() + 75);
    // The row starts under the home box: 20 top plus 60 height, then 25 and 12 more, which is 117.
    QCOMPARE(all[1]->boxRect().top(), 20 + 60 + 25 + 12);

    struct Row {
        QString link, label;
        BoxPicture picture;
        bool expandable;
    };
    // Only the two local pages that exist can be expanded. Labels drop ".htm" only for the home
    // box, and b's label shows its title with the entities decoded.
    const Row rows[] = {
        {"a.htm", "a.htm", BoxPicture::Page, true},
        {"b.htm", QStringLiteral("Page B été"), BoxPicture::Page, true},
        {"mailto:moi@ici.fr", "mailto:moi@ici.fr", BoxPicture::Mail, false},
        {"http://ailleurs.fr/p.htm", "http://ailleurs.fr/p.htm", BoxPicture::Remote, false},
        {"absent.htm", "absent.htm", BoxPicture::Missing, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        QCOMPARE(all[i + 1]->link(), rows[i].link);
        QCOMPARE(all[i + 1]->label(), rows[i].label);
        QCOMPARE(all[i + 1]->picture(), rows[i].picture);
        QCOMPARE(all[i + 1]->expandable(), rows[i].expandable);
    }
    // Ctrl + the wheel zooms the map out and back in.
    auto* view = window()->findChild<QGraphicsView*>("toile");
    // The event is sent straight to the viewport with the Control key held. A delta of 120 is one
    // wheel notch.
    const auto wheel = [view](int delta) {
        QWheelEvent event(QPointF(50, 50), view->viewport()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    wheel(-120);
    // One notch down scales the view to 0.8, and one notch up goes back to exactly 1.0.
    QCOMPARE(view->transform().m11(), 0.8);
    wheel(120);
    QCOMPARE(view->transform().m11(), 1.0);
    // The tool windows show with the view, and go with it.
    QVERIFY(window()->host().toolWindow(shell::ToolWindow::Properties)->isVisible());
    QVERIFY(window()->host().toolWindow(shell::ToolWindow::PageCheck)->isVisible());
    window()->host().showView(shell::View::Page);
    QVERIFY(!window()->host().toolWindow(shell::ToolWindow::Properties)->isVisible());
}

void SiteMapTest::expandingAndCollapsing() {
    exampleSite();
    QVERIFY(start());
    enterSiteView();
    // a.htm links only to c.htm, so expanding it adds a single box at the end: 6 + 1 = 7.
    box("a.htm")->clickMarker();
    QVERIFY(box("a.htm")->expanded());
    QCOMPARE(boxes().size(), size_t(7));
    QCOMPARE(boxes().back()->link(), QStringLiteral("c.htm"));
    // The row under b replaces the row under a, and a's marker is reset.
    box("b.htm")->clickMarker();
    QVERIFY(!box("a.htm")->expanded());
    QVERIFY(box("b.htm")->expanded());
    QCOMPARE(boxes().size(), size_t(9));
    // Index 6 is the first child after the home box and its five siblings.
    PageBox* c = boxes()[6];
    QCOMPARE(c->link(), QStringLiteral("c.htm"));
    // The child row sits 25 + 12 pixels under the bottom of its parent's row, the same gap as
    // under the home box.
    QCOMPARE(c->boxRect().top(), box("b.htm")->rowBottom + 25 + 12);
    QVERIFY(!boxes()[8]->expandable());  // the mail link
    box("b.htm")->clickMarker();
    QVERIFY(!box("b.htm")->expanded());
    // Collapsing b brings back just the home box and its five siblings.
    QCOMPARE(boxes().size(), size_t(6));
}

void SiteMapTest::selectingShowsThePage() {
    exampleSite();
    QVERIFY(start());
    enterSiteView();
    QTreeWidget* tree = child<QTreeWidget>(window(), "TreeView2");
    QTreeWidget* report = child<QTreeWidget>(window(), "ListView1");
    // The home page: its picture counted in the download estimate.
    const qint64 total = QFileInfo(site("index.htm")).size() + 2048;
    QCOMPARE(tree->topLevelItem(0)->text(0),
             QStringLiteral("index.htm (%1 Ko)").arg(QString::number(total / 1024.0, 'f', 2).replace(u'.', u',')));
    // One report row per link of the page, in order: a.htm is OK, the mail link is typed Email,
    // and absent.htm is marked Erroné.
    QCOMPARE(report->topLevelItemCount(), 5);
    QCOMPARE(report->topLevelItem(0)->text(2), QStringLiteral("OK"));
    QCOMPARE(report->topLevelItem(2)->text(1), QStringLiteral("Email"));
    QCOMPARE(report->topLevelItem(4)->text(2), QStringLiteral("Erroné"));

    box("b.htm")->clickLabel();
    QVERIFY(box("b.htm")->isSelected());
    QVERIFY(!boxes()[0]->isSelected());
    // The title field shows the raw text between the title tags, with its entities, while the box
    // label is decoded.
    QCOMPARE(child<QLineEdit>(window(), "edit972")->text(), QStringLiteral("Page B &eacute;t&eacute;"));
    QCOMPARE(child<QLabel>(window(), "pageName")->text(), QStringLiteral("b.htm"));
    QVERIFY(child<QPushButton>(window(), "SpeedButton1")->isEnabled());
    QCOMPARE(window()->host().toolWindow(shell::ToolWindow::PageCheck)->windowTitle(),
             QStringLiteral("Etat des liens de la page \"b.htm\""));
    // b.htm has three links: c, d and the mail address.
    QCOMPARE(report->topLevelItemCount(), 3);

    // A missing page has no title to edit and nothing to open, and the size tree is left empty.
    box("absent.htm")->clickLabel();
    QCOMPARE(child<QLineEdit>(window(), "edit972")->text(), QStringLiteral("?"));
    QVERIFY(child<QLineEdit>(window(), "edit972")->isReadOnly());
    QVERIFY(!child<QPushButton>(window(), "SpeedButton1")->isEnabled());
    QCOMPARE(tree->topLevelItemCount(), 0);
}

void SiteMapTest::typedTitleIsWrittenInThePagesOwnForm() {
    exampleSite();
    makeOld(site("b.htm"));
    makeOld(site("a.htm"));
    QVERIFY(start());
    enterSiteView();
    // Selecting pages writes nothing.
    box("b.htm")->clickLabel();
    box("a.htm")->clickLabel();
    // The wait lets any delayed write run before the dates are checked.
    QTest::qWait(200);
    QCOMPARE(QFileInfo(site("b.htm")).lastModified(), kOldDate);
    QCOMPARE(QFileInfo(site("a.htm")).lastModified(), kOldDate);
    // a.htm has a head and no title: the title goes right after the head tag, with the page's
    // own line break and no line break added at the end.
    auto* title = child<QLineEdit>(window(), "edit972");
    // a.htm has no title, so the field starts empty.
    QCOMPARE(title->text(), QString());
    QTest::keyClicks(title, "Mon A");
    // QTRY_COMPARE polls, because the write follows typing and does not happen at once. The title
    // tag is inserted right after the head tag, together with the file's CR LF.
    QTRY_COMPARE(readBytes(site("a.htm")),
                 QByteArray("<html><HEAD>\r\n<TITLE>Mon A</TITLE></HEAD><body><a href=\"c.htm\">c</a></body></html>\r\n"));
    // b.htm keeps its own encoding (Windows-1252 here).
    write("site/b.htm", "<html><head><title>Vieux</title></head>\n<p>\xe9t\xe9</p></html>");
    box("b.htm")->clickLabel();
    title->selectAll();
    QTest::keyClicks(title, "Neuf");
    // Only the title changes. The single-byte letters and the lone LF come back byte for byte.
    QTRY_COMPARE(readBytes(site("b.htm")), QByteArray("<html><head><title>Neuf</title></head>\n<p>\xe9t\xe9</p></html>"));
}

void SiteMapTest::secondBuildAsksForTheStartPage() {
    exampleSite();
    QVERIFY(start());
    enterSiteView();
    bool asked = false;
    // The handler is registered before the action fires, because the dialog is modal and trigger()
    // only returns once it has closed.
    onNextModal("TForm51", [&](QWidget* w) {
        asked = true;
        QCOMPARE(w->windowTitle(), QStringLiteral("Toile du site"));
        auto* list = child<QListWidget>(w, "pages");
        // The pages in folder order; the last one is the index, and it is left chosen.
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("index.htm"));
        // Row 3 is d.htm in the folder order a, b, c, d, index.
        list->setCurrentRow(3);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("d.htm"));
        child<QPushButton>(w, "okButton")->click();
    });
    window()->findChild<QAction*>("actoile")->trigger();
    QVERIFY(asked);
    // d.htm has no links, so the rebuilt map holds only its home box, labelled without ".htm".
    QCOMPARE(boxes().size(), size_t(1));
    QCOMPARE(boxes()[0]->label(), QStringLiteral("d"));
}

void SiteMapTest::editPageOpensIt() {
    exampleSite();
    QVERIFY(start());
    enterSiteView();
    box("b.htm")->clickLabel();
    child<QPushButton>(window(), "SpeedButton1")->click();
    QCOMPARE(window()->host().currentView(), shell::View::Page);
    QVERIFY(window()->host().activeDocument());
    // Both sides are canonical, so the check does not depend on how each path was spelled.
    QCOMPARE(QFileInfo(window()->host().activeDocument()->path).canonicalFilePath(),
             QFileInfo(site("b.htm")).canonicalFilePath());
}

void SiteMapTest::statistics() {
    // The folder has three pages: an upper-case ".HTM", a ".html" and one in a subfolder. That
    // shows extension case, both page extensions and subfolders all count.
    write("site/index.htm", "<title>x</title>");
    write("site/b.HTM", "b");
    write("site/sous/c.html", "c");
    write("site/sous/logo.gif", "g");
    setting("WEB", "repertoire", path("site"));
    setting("WEB", "nom", "Jardin");
    QVERIFY(start());
    enterSiteView();
    // The statistics live on the second tab of the properties pages.
    child<QTabWidget>(window(), "page_proprietes")->setCurrentIndex(1);
    // Three pages and one image out of four files make 3/4 = 75% and 1/4 = 25%.
    QCOMPARE(child<QLabel>(window(), "legend1")->text(), QStringLiteral("3 Pages (75%)"));
    QCOMPARE(child<QLabel>(window(), "legend2")->text(), QStringLiteral("1 Images (25%)"));
    QCOMPARE(child<QLabel>(window(), "legend5")->text(), QStringLiteral("0 Autres (0%)"));
    QCOMPARE(child<QLabel>(window(), "summary")->text(), QStringLiteral("Jardin : 4 Fichiers au total."));
    // The chart label must hold a drawn picture.
    QVERIFY(!child<QLabel>(window(), "graphique")->pixmap().isNull());
}

// The folder has only a text file, so it holds no page to build the map from.
void SiteMapTest::folderWithoutPagesAsksForTheSiteOnce() {
    write("site/notes.txt", "rien");
    setting("WEB", "repertoire", path("site"));
    QVERIFY(start());
    int asked = 0;
    onNextModal("TForm26", [&](QWidget* w) {
        ++asked;
        // The site dialog is refused. The count then checks that the view does not ask again after
        // the refusal.
        qobject_cast<QDialog*>(w)->reject();
    });
    enterSiteView();
    QCOMPARE(asked, 1);
    QCOMPARE(boxes().size(), size_t(0));
}

QTEST_MAIN(SiteMapTest)
#include "site_map_test.moc"
