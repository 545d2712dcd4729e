// The file browser panel as a user drives it, offscreen: the real main window, page editor and
// folder tree over real files (pictures written here, a page, a sound), drags delivered as the
// drag and drop events the page receives, double-clicks with the mouse.
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "editortest.h"
#include "filebrowser/filebrowserpanel.h"
#include "filebrowser/foldertree.h"
#include "filebrowser/picturepreview.h"
#include "platform/messagebox.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

using filebrowser::FileBrowserPanel;

namespace {

// Looks a widget up by object name. A missing one stops the whole test program with its class and
// name, instead of failing later on a null pointer.
template <typename T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// A WAV file of a tenth of a second of silence, 8 kHz mono 8 bits.
QByteArray silentWav() {
    // 800 samples at 8000 per second is a tenth of a second. With one byte per sample, this is
    // also the data chunk's size in bytes.
    const quint32 samples = 800;
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    // The RIFF size counts what follows this field: "WAVE" (4) + the fmt chunk's header and body
    // (8 + 16) + the data header (8) + the samples, so 36 + samples.
    s << quint32(36 + samples);
    s.writeRawData("WAVEfmt ", 8);
    // These are the standard PCM fmt fields in order: body size 16, format 1, 1 channel, 8000
    // samples per second, 8000 bytes per second (8000 × 1 byte), block of 1 byte, 8 bits.
    s << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    s.writeRawData("data", 4);
    s << samples;
    // In 8-bit WAV the samples are unsigned, so 0x80 is the midpoint, which is silence.
    b.append(QByteArray(int(samples), char(0x80)));
    return b;
}

}  // namespace

// Each test slot runs between beginTest and endTest. The helpers below work through the window
// that the test case's start() brings up.
class FileBrowserTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void pictureIsFittedWithItsInformation_data();
    void pictureIsFittedWithItsInformation();
    void badPicturesWarnAndStayEmpty_data();
    void badPicturesWarnAndStayEmpty();
    void folderKeepsTheCurrentFile();
    void typeFilterChoosesTheFiles();
    void dropsOnThePage_data();
    void dropsOnThePage();
    void uncheckedPreviewFreezesTheCurrentFile();
    void dropOnTheBareAreaOpensTheCurrentFile();
    void doubleClicks();
    void soundShowsThePlayerAndNeverCrashes();

private:
    // The panel is looked up again on each call by its object name, so no pointer is kept across
    // tests.
    FileBrowserPanel* panel() const { return child<FileBrowserPanel>(window(), "fileBrowser"); }
    // QImage::save picks the format from the suffix (BMP, JPEG, PNG), and the missing folders are
    // created first. An empty string signals a failed save, which the callers check.
    QString picture(const QString& relative, QSize size) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        return image.save(full) ? full : QString();
    }
    // The comparison makes sure the panel really took the path, so a later failure can't come from
    // a selection that never happened.
    void select(const QString& file) {
        panel()->selectPath(file);
        QCOMPARE(panel()->selectedPath(), file);
    }
    // The page is always written to site/page.htm and opened through the documents. The window's
    // editor is then returned for that page.
    shell::PageEditor* openPage(const QString& text) {
        window()->documents().openFile(write("site/page.htm", text.toUtf8()));
        return window()->editor();
    }
    // The events a drop of file dragged from the browser brings to target.
    static void dropOn(QWidget* target, const QString& file) {
        std::unique_ptr<QMimeData> data(FileBrowserPanel::dragData(file));
        const QPointF at(10, 10);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
    }
    // The item is selected first so that it is current and its rectangle can be found. QTRY_VERIFY
    // waits until the tree has laid the item out, since QFileSystemModel fills in folders
    // asynchronously. A single click comes before the double-click, as a real mouse sends them.
    void doubleClick(const QString& file) {
        select(file);
        filebrowser::FolderTree* tree = panel()->tree();
        const QModelIndex index = tree->currentIndex();
        QTRY_VERIFY(tree->visualRect(index).isValid());
        const QPoint at = tree->visualRect(index).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }
};

// ---------------------------------------------------------------------------------------------
// The preview

void FileBrowserTest::pictureIsFittedWithItsInformation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("shownAt");  // in a preview of 194 × 102
    QTest::addColumn<bool>("animated");
    // These rectangles are the ones the rules test gives for the same sizes. A 1×1 GIF sits at
    // trunc((194 − 1) ÷ 2) = 96 and trunc((102 − 1) ÷ 2) = 50, and the animated one is placed the
    // same way without scaling.
    QTest::newRow("wide JPEG, 194 wide and centred") << "large.jpg" << QSize(2000, 1000) << QRect(0, 2, 194, 97) << false;
    QTest::newRow("small BMP, natural size") << "small.bmp" << QSize(50, 40) << QRect(72, 31, 50, 40) << false;
    QTest::newRow("tall PNG") << "tall.png" << QSize(300, 600) << QRect(71, 0, 51, 102) << false;
    QTest::newRow("one-frame GIF") << "single.gif" << QSize(1, 1) << QRect(96, 50, 1, 1) << false;
    QTest::newRow("animated GIF, unscaled") << "anim.gif" << QSize(1, 1) << QRect(96, 50, 1, 1) << true;
}

namespace {
// GIF files written by hand, as Qt reads GIF but does not write it: a 1 × 1 frame, once or twice.
const QByteArray kGifHeader = QByteArray::fromHex("474946383961010001008000000000" "00ffffff");
const QByteArray kGifFrame = QByteArray::fromHex("21f9040400050000" "2c000000000100010000020244" "0100");
const QByteArray kGifEnd = QByteArray::fromHex("3b");
}  // namespace

void FileBrowserTest::pictureIsFittedWithItsInformation() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QRect, shownAt);
    QFETCH(bool, animated);
    QVERIFY(start());
    // An animated GIF is the same file with the frame written twice.
    const QString file = name.endsWith(".gif")
                             ? write("site/" + name, kGifHeader + kGifFrame + (animated ? kGifFrame : QByteArray()) + kGifEnd)
                             : picture("site/" + name, size);
    QVERIFY(!file.isEmpty());
    select(file);
    auto* preview = child<filebrowser::PicturePreview>(panel(), "picturePreview");
    QVERIFY(!preview->isEmpty());
    QCOMPARE(preview->isAnimated(), animated);
    QCOMPARE(panel()->currentFile(), file);
    QCOMPARE(panel()->currentExtension(), QFileInfo(name).suffix().toUpper());
    // The expected kilobytes use the default locale, as the panel's line is checked against it, so
    // the test holds whatever locale the machine has.
    const QString kilobytes = QLocale().toString(double(QFileInfo(file).size()) / 1024.0, 'f', 2);
    QCOMPARE(child<QLabel>(panel(), "informationLine")->text(),
             QStringLiteral("%1*%2 pixels (%3 Ko)").arg(size.width()).arg(size.height()).arg(kilobytes));
    QCOMPARE(preview->naturalSize(), size);
    // The preview is set to the 194 × 102 box that the shownAt column assumes before its rectangle
    // is read.
    preview->resize(194, 102);
    QCOMPARE(preview->pictureRect(), shownAt);
}

void FileBrowserTest::badPicturesWarnAndStayEmpty_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("GIF") << "casse.gif" << "Image GIF invalide";
    QTest::newRow("JPEG") << "casse.jpg"
                          << QString::fromUtf8("L'image « casse.jpg » ne peut pas être affichée : le fichier est "
                                               "illisible ou ce n'est pas une image valide.");
}

void FileBrowserTest::badPicturesWarnAndStayEmpty() {
    QFETCH(QString, name);
    QFETCH(QString, warning);
    QVERIFY(start());
    // One file starts with a GIF signature and one with JPEG's first bytes, followed by junk. Each
    // kind is expected to give its own warning text.
    const QString file = write("site/" + name, name.endsWith("gif") ? QByteArray("GIF89a\x01\x00garbage")
                                                                     : QByteArray("\xff\xd8\xff\xe0 not a jpeg"));
    // The answer is queued before the selection, because the warning box opens during select and
    // would otherwise wait for a user.
    platform::answerNextBox(platform::BoxAnswer::Ok);
    select(file);
    QCOMPARE(boxTexts(), QStringList({warning}));
    QCOMPARE(boxes()[0].kind, platform::BoxKind::Warning);
    QVERIFY(child<filebrowser::PicturePreview>(panel(), "picturePreview")->isEmpty());
    QVERIFY(child<QLabel>(panel(), "informationLine")->text().isEmpty());
}

// Selecting a folder keeps the last file as the current one but empties the preview.
void FileBrowserTest::folderKeepsTheCurrentFile() {
    QVERIFY(start());
    const QString file = picture("site/a.jpg", {20, 20});
    select(file);
    select(path("site"));
    QCOMPARE(panel()->currentFile(), file);
    QVERIFY(child<filebrowser::PicturePreview>(panel(), "picturePreview")->isEmpty());
}

// The first filter, web files, shows page.htm but not the text file or the name without a dot.
// "Tous les fichiers" shows all three, matching its "*" mask. QTRY_COMPARE waits for the model to
// apply each new filter.
void FileBrowserTest::typeFilterChoosesTheFiles() {
    QVERIFY(start());
    write("site/notes.txt", "x");
    write("site/page.htm", "x");
    write("site/sans_extension", "x");
    select(path("site/page.htm"));
    auto* model = qobject_cast<QFileSystemModel*>(panel()->tree()->model());
    QVERIFY(model);
    const auto listed = [&] {
        QStringList names;
        const QModelIndex folder = model->index(path("site"));
        for (int row = 0; row < model->rowCount(folder); ++row) names << model->index(row, 0, folder).data().toString();
        names.sort();
        return names;
    };
    QTRY_COMPARE(listed(), QStringList({"page.htm"}));
    auto* filter = child<QComboBox>(panel(), "typeFilter");
    filter->setCurrentIndex(filter->findText("Tous les fichiers (*.*)"));
    QTRY_COMPARE(listed(), QStringList({"notes.txt", "page.htm", "sans_extension"}));
    filter->setCurrentIndex(filter->findText("Fichiers texte (*.txt)"));
    QTRY_COMPARE(listed(), QStringList({"notes.txt"}));
}

// ---------------------------------------------------------------------------------------------
// Drops

void FileBrowserTest::dropsOnThePage_data() {
    // In "<p>mot</p>", offsets 3 to 6 cover "mot", and 3 to 3 is a caret just before it.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("expected");
    QTest::newRow("picture after the selection")
        << "images/photo.jpg" << 3 << 6
        << "<p>mot<img alt=\"\" src=\"images/photo.jpg\" width=\"300\" height=\"200\" border=\"0\"></p>";
    QTest::newRow("page wraps the selection in a link")
        << "autre.htm" << 3 << 6 << "<p><a href=\"autre.htm\">mot</a></p>";
    QTest::newRow("stylesheet into the head")
        << "style.css" << 3 << 3
        << "<p>mot</p>";  // no </head>: at the caret, checked below
}

void FileBrowserTest::dropsOnThePage() {
    QFETCH(QString, file);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, expected);
    QVERIFY(start());
    // Only the JPEG needs real pixels, for its 300×200 size in the markup. The other files just
    // need to exist.
    const QString full = file.endsWith(".jpg") ? picture("site/" + file, {300, 200}) : write("site/" + file, "x");
    shell::PageEditor* page = openPage("<p>mot</p>");
    select(full);
    page->setSelectionOffsets(selectionStart, selectionEnd);
    dropOn(page->viewport(), full);
    // This page has no head, so the stylesheet's link lands at the caret. The rule's "\r\n" shows
    // in the page's text as "\n".
    if (file.endsWith(".css"))
        expected = "<p><link rel=\"StyleSheet\" type=\"text/css\" href=\"style.css\">\nmot</p>";
    QTRY_COMPARE(page->wholeText(), expected);
    // One step undoes the drop.
    page->undo();
    QCOMPARE(page->wholeText(), QString("<p>mot</p>"));
}

// Unchecking the automatic preview hides the preview and keeps photo.jpg as the current file while
// the selection moves on.
void FileBrowserTest::uncheckedPreviewFreezesTheCurrentFile() {
    QVERIFY(start());
    const QString photo = picture("site/photo.jpg", {40, 30});
    const QString other = write("site/autre.htm", "x");
    shell::PageEditor* page = openPage("texte");
    select(photo);
    child<QCheckBox>(panel(), "automaticPreviewBox")->click();
    QVERIFY(child<filebrowser::PicturePreview>(panel(), "picturePreview")->isHidden());
    select(other);
    QCOMPARE(panel()->currentFile(), photo);
    // The markup follows the frozen file's type; the link is the dragged file's.
    page->setCaretOffset(0);
    dropOn(page->viewport(), other);
    QTRY_COMPARE(page->wholeText(),
                 QString("<img alt=\"\" src=\"autre.htm\" width=\"40\" height=\"30\" border=\"0\">texte"));
}

// With no document open, a drop on the bare page area opens the dropped file, which here is also
// the current file, as the only document.
void FileBrowserTest::dropOnTheBareAreaOpensTheCurrentFile() {
    QVERIFY(start());
    const QString other = write("site/autre.htm", "<p>autre</p>");
    select(other);
    QVERIFY(!window()->documents().anyOpen());
    dropOn(window()->host().barePageArea(), other);
    QTRY_COMPARE(window()->documents().count(), 1);
    QCOMPARE(window()->documents().active()->path, other);
}

// ---------------------------------------------------------------------------------------------
// Double-clicks

void FileBrowserTest::doubleClicks() {
    QVERIFY(start());
    const QString photo = picture("site/images/photo.jpg", {40, 30});
    const QString png = picture("site/images/dessin.png", {40, 30});
    const QString other = write("site/autre.htm", "<p>autre</p>");

    // A picture with no page open: nothing.
    doubleClick(photo);
    QVERIFY(!window()->documents().anyOpen());

    // A page opens; again, its tab is selected.
    doubleClick(other);
    QCOMPARE(window()->documents().count(), 1);
    // The second document is opened here, so the next double-click on autre.htm must select its
    // tab and not open it again. Setting the current index to 1 then goes back to page.htm for the
    // picture steps.
    shell::PageEditor* page = openPage("");
    QCOMPARE(window()->documents().count(), 2);
    doubleClick(other);
    QCOMPARE(window()->documents().count(), 2);
    QCOMPARE(window()->documents().active()->path, other);
    window()->documents().tabs()->setCurrentIndex(1);

    // A PNG: nothing.
    doubleClick(png);
    QCOMPARE(page->wholeText(), QString());

    // A JPEG goes through the image wizard, its path already filled in; the current file stays.
    select(png);
    QString shownPath;
    // The handler is set before the double-click because the wizard is modal and would block it.
    // The handler reads the path that was filled in and confirms. The path is relative to the site
    // folder.
    onNextModal("TForm3", [&](QWidget* d) {
        shownPath = child<QLineEdit>(d, "pathEdit")->text();
        child<QPushButton>(d, "okButton")->click();
    });
    // With the preview frozen, selecting photo.jpg to double-click it leaves dessin.png as the
    // current file, which the last comparison checks.
    panel()->findChild<QCheckBox*>("automaticPreviewBox")->click();  // keeps dessin.png current
    doubleClick(photo);
    QCOMPARE(shownPath, QString("images/photo.jpg"));
    QVERIFY2(page->wholeText().contains("src=\"images/photo.jpg\""), qPrintable(page->wholeText()));
    QCOMPARE(panel()->currentFile(), png);
}

// ---------------------------------------------------------------------------------------------
// Sound

void FileBrowserTest::soundShowsThePlayerAndNeverCrashes() {
    QVERIFY(start());
    const QString sound = write("site/son.wav", silentWav());
    auto* bar = child<QWidget>(panel(), "mediaBar");
    QVERIFY(bar->isHidden());
    select(sound);
    QVERIFY(!bar->isHidden());
    if (!QMediaDevices::audioOutputs().isEmpty())
        QSKIP("this machine has a sound output: playing is left to a person");
    child<QToolButton>(bar, "playButton")->click();
    QCOMPARE(child<QLabel>(panel(), "informationLine")->text(),
             QString::fromUtf8("Aucune sortie son n'est disponible : la lecture est impossible."));
    // Another file hides the bar again.
    select(write("site/a.txt", "x"));
    QVERIFY(bar->isHidden());
}

// The generated .moc included below provides the meta-object that Q_OBJECT needs, since the class
// is declared in this .cpp file.
QTEST_MAIN(FileBrowserTest)
#include "filebrowser_window_test.moc"
