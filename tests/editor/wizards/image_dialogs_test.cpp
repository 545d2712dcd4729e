// The image, table, frames and image map wizards as a user drives them, offscreen: the real main
// window and editor control, real pictures and pages in a temporary home, the dialogs worked
// through their widgets and the mouse, boxes and file dialogs answered through their seams.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "editortest.h"
#include "platform/messagebox.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/filedialogs.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"
#include "wizards/gifwriter.h"
#include "wizards/imagedialog.h"
#include "wizards/imagemap.h"
#include "wizards/imagewizard.h"
#include "wizards/mapsurface.h"
#include "wizards/picturewizards.h"
#include "wizards/tablemarkup.h"

using namespace shell;
using platform::BoxAnswer;

namespace {

// Drives the image, table, frames and image map wizards the way a user would, then checks the
// markup each one leaves in the editor. Each test calls start(), writes a page and opens it, and
// registers an onNextModal handler keyed by the dialog's class name. It also queues any answers
// for message boxes and file dialogs before triggering the command, because the dialog is modal
// and blocks the call. The handler works the dialog through named children found with child and
// tool, and through synthetic mouse events placed in picture coordinates. It copies what it sees
// into captured locals, which are asserted once the command returns.
template <typename T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    // A missing or renamed widget aborts the whole run here, instead of handing a null pointer to
    // the test that asked for it.
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// The editor's text has "\n" line breaks whatever the page's style.
QString lf(QString text) {
    // Expected texts are written with "\r\n" as they would appear in the file, then passed through
    // lf to match wholeText: "a\r\nb" becomes "a\nb".
    return text.replace("\r\n", "\n");
}

void type(QLineEdit* edit, const QString& text) {
    // Cleared first so the new text replaces whatever the field held, rather than landing at the
    // cursor among old text.
    edit->clear();
    edit->insert(text);  // accented letters too
}

QImage picture(int width, int height, QColor colour) {
    // An opaque single-colour picture whose width and height are known, so the sizes the wizards
    // report can be compared exactly.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The pointer moved over the surface (delivered to it as the window system would, buttons up or
// down as they are).
void moveTo(wizards::MapSurface* surface, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
    // toWidget maps a point of the picture to the surface's widget coordinates, so tests name
    // points in the picture whatever the zoom or scroll.
    const QPointF local = surface->toWidget(at);
    // Built by hand so that the held buttons go with the move. The button that caused it stays
    // NoButton, as for any move event.
    QMouseEvent move(QEvent::MouseMove, local, surface->mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
}

// Drags on the map surface between two points of the picture.
void drag(wizards::MapSurface* surface, QPoint from, QPoint to) {
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, surface->toWidget(from));
    // The move passes through the midpoint before the end point. For the circle drag from
    // (150,100) to (180,140) that is (165,120), which is also where the written circle's centre
    // ends up, with radius 25, half the 50 between the two points.
    moveTo(surface, (from + to) / 2, Qt::LeftButton);
    moveTo(surface, to, Qt::LeftButton);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, surface->toWidget(to));
}

void click(wizards::MapSurface* surface, QPoint at) {
    // The pointer moves there first, so the surface's hover state (such as the polygon close hint)
    // is up to date before the press.
    moveTo(surface, at);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, surface->toWidget(at));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, surface->toWidget(at));
}

// For the help pages: the dialog as it looks, saved when TRAMELLE_SCREENS_DIR names a folder.
void shoot(QWidget* dialog, const char* name) {
    // With the variable unset or empty nothing is saved, so ordinary runs leave no files behind.
    const QString folder = qEnvironmentVariable("TRAMELLE_SCREENS_DIR");
    if (!folder.isEmpty())
        dialog->grab().save(folder + "/" + QString::fromLatin1(name) + ".png");
}

QAction* tool(QWidget* editor, const char* name) {
    // Actions are matched on objectName among all descendants; the first match wins and none is
    // fatal.
    for (QAction* action : editor->findChildren<QAction*>())
        if (action->objectName() == QLatin1String(name))
            return action;
    qFatal("no action %s", name);
}

}  // namespace

// Each private slot is one scenario, run between init and cleanup. The private helpers write
// pictures and pages into the temporary home and reach the window's editor host.
class ImageDialogsTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void imageFromTheChooser();
    void imageOpenedWithAPicture();
    void picturesThatCannotBeShown();
    void pastedPictureSavedAsGif();

    void tableBuiltInTheGrid();
    void tableReadBackAndWrittenAgain();
    void selectionThatIsNotATable();

    void framesWithTheBodyMovedIntoNoframes();
    void framesWithoutFrames();

    void imageMapDrawnWithTheMouse();
    void imageMapReadBack();
    void imageMapOfTwentyZones();

    void helpButtons();

private:
    PageEditor* openPage(const QString& relative, const QString& text) {
        // The page is stored with "\r\n" line breaks, and the editor shows them as "\n". That is
        // why selection offsets below count one character per line break.
        const QString file = write(relative, QString(text).replace("\n", "\r\n").toUtf8());
        window()->documents().openFile(file);
        return window()->editor();
    }
    QString savePicture(const QString& relative, const QImage& image) {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        // An empty path means the picture could not be saved; the format follows the file's
        // extension.
        return image.save(full) ? full : QString();
    }
    EditorHost& host() { return window()->host(); }
};

void ImageDialogsTest::init() {
    beginTest();
    // The clipboard is emptied so that a picture left by an earlier test cannot make the image
    // wizard offer pasting instead of opening its chooser.
    QApplication::clipboard()->clear();
}

void ImageDialogsTest::cleanup() {
    endTest();
}

// ---------------------------------------------------------------------------------------------
// Image

void ImageDialogsTest::imageFromTheChooser() {
    // The open dialog is answered before the command, since the chooser opens from inside the
    // modal wizard.
    MainWindow* w = start();
    PageEditor* editor = openPage("site/a.htm", "Bonjour\n");
    // "Bonjour" is selected, and the expected text shows the image landing right after it.
    editor->setSelectionOffsets(0, 7);
    const QString logo = savePicture("site/img/logo.png", picture(120, 60, Qt::red));
    answerNextOpenDialog({logo});

    QString field, sizeText, caption;
    bool sizeShown = false, sizeTicked = false, naturalEnabled = true, pasteHidden = false;
    int width = 0, height = 0;
    QRect drawn;
    // Values are copied out instead of asserted here. A failing QCOMPARE inside the lambda would
    // only return from the handler, not from the test.
    onNextModal("TForm3", [&](QWidget* d) {
        caption = d->windowTitle();
        // The chooser opens by itself shortly after the dialog shows.
        QTRY_VERIFY(!child<QLineEdit>(d, "pathEdit")->text().isEmpty());
        field = child<QLineEdit>(d, "pathEdit")->text();
        pasteHidden = child<QToolButton>(d, "pasteButton")->isHidden();
        sizeShown = !child<QLabel>(d, "sizeLabel")->isHidden();
        sizeText = child<QLabel>(d, "sizeLabel")->text();
        sizeTicked = child<QCheckBox>(d, "sizeGivenBox")->isChecked();
        width = child<QSpinBox>(d, "widthBox")->value();
        height = child<QSpinBox>(d, "heightBox")->value();
        naturalEnabled = child<QCheckBox>(d, "naturalSizeBox")->isEnabled();
        // The rectangle the preview draws the picture in; at 120×60 it is drawn at its own size.
        drawn = child<wizards::PicturePreview>(d, "picturePreview")->pictureRect();
        type(child<QLineEdit>(d, "descriptionEdit"), "Logo");
        child<QSpinBox>(d, "borderBox")->setValue(0);
        child<QRadioButton>(d, "rightButton")->click();
        child<QSpinBox>(d, "horizontalMarginBox")->setValue(5);
        shoot(d, "image");
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageImage")->trigger();

    QCOMPARE(caption, QString("Insérer une image"));
    QCOMPARE(lastFileDialogRequest().caption, QString("Sélection de l'image à insérer"));
    QCOMPARE(field, QString("img/logo.png"));
    QVERIFY(pasteHidden);
    QVERIFY(sizeShown);
    // The size label shows whole kilobytes, the byte count divided by 1024 and truncated.
    QCOMPARE(sizeText, QString("Taille : %1 Ko").arg(QFileInfo(logo).size() / 1024));
    QVERIFY(sizeTicked);
    QCOMPARE(width, 120);
    QCOMPARE(height, 60);
    QVERIFY(!naturalEnabled);  // smaller than the preview: nothing more to see at natural size
    QCOMPARE(drawn.size(), QSize(120, 60));
    // The attributes come out in this order: size, alignment, margin, description, source, border.
    QCOMPARE(editor->wholeText(), lf(QString("Bonjour<img width=\"120\" height=\"60\" align=\"right\" hspace=5 alt=\"Logo\" "
                     "src=\"img/logo.png\" border=\"0\">\r\n")));
}

void ImageDialogsTest::imageOpenedWithAPicture() {
    start();
    PageEditor* editor = openPage("site/a.htm", "x\n");
    // Caret after "x", so the image is inserted between "x" and the line break.
    editor->setCaretOffset(1);
    // Larger than the preview, in a folder with spaces, accents and capitals.
    const QString file = savePicture("site/Images/Été 2024/Plage du Sud.png", picture(900, 300, Qt::blue));

    bool naturalEnabled = false, middleUntickedSize = false;
    QSize fitted, natural;
    QString field;
    onNextModal("TForm3", [&](QWidget* d) {
        // The field holds the path relative to the page's folder, site/, with spaces, accents and
        // capitals kept as they are.
        field = child<QLineEdit>(d, "pathEdit")->text();
        auto* preview = child<wizards::PicturePreview>(d, "picturePreview");
        auto* naturalBox = child<QCheckBox>(d, "naturalSizeBox");
        naturalEnabled = naturalBox->isEnabled();
        // Wider than the preview, the picture is scaled down to fit.
        fitted = preview->pictureRect().size();
        // Ticking natural size switches the preview to the picture's own 900×300.
        naturalBox->setChecked(true);
        natural = preview->pictureRect().size();
        child<QRadioButton>(d, "middleButton")->click();
        // With the size unticked, no width or height is written, and the spin boxes are disabled.
        child<QCheckBox>(d, "sizeGivenBox")->setChecked(false);
        middleUntickedSize = !child<QSpinBox>(d, "widthBox")->isEnabled();
        child<QPushButton>(d, "okButton")->click();
    });
    // No chooser is answered: opened with a picture, the wizard does not open one by itself.
    wizards::insertImage(host(), file);

    QCOMPARE(field, QString("Images/Été 2024/Plage du Sud.png"));
    QVERIFY(naturalEnabled);
    QVERIFY(fitted.width() < 900);
    // Scaling keeps the 900:300 ratio: a fitted width of 450 must give a height of 150.
    QCOMPARE(fitted.width() * 300 / 900, fitted.height());
    QCOMPARE(natural, QSize(900, 300));
    QVERIFY(middleUntickedSize);
    // The middle alignment is written as a center element around the img.
    QCOMPARE(editor->wholeText(), lf(QString("x<center><img src=\"Images/Été 2024/Plage du Sud.png\"></center>\r\n")));
}

void ImageDialogsTest::picturesThatCannotBeShown() {
    start();
    PageEditor* editor = openPage("site/a.htm", "x\n");
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
    } files[] = {
        {"casse.gif", "GIF89a pas une image", "Image GIF invalide"},
        {"notes.txt", "texte", "Format d'image inconnu. Aperçu non disponible."},
        {"vide.png", "", "L'image « vide.png » n'a pas pu être lue : le fichier est abîmé, absent, ou d'un format que "
                         "ce système ne sait pas décoder."},
    };
    // One pass per unreadable file, each expecting its own message and an img still inserted with
    // the typed description.
    for (const auto& f : files) {
        const QString file = write(QString("site/") + f.name, f.bytes);
        // Boxes are cleared on each pass so that boxTexts holds only this file's message.
        env->boxes.clear();
        bool editable = false, sizeHidden = false, sizeUnticked = false;
        onNextModal("TForm3", [&](QWidget* d) {
            sizeHidden = child<QLabel>(d, "sizeLabel")->isHidden();
            sizeUnticked = !child<QCheckBox>(d, "sizeGivenBox")->isChecked();
            auto* description = child<QLineEdit>(d, "descriptionEdit");
            editable = description->isEnabled() && !description->isReadOnly();
            type(description, "Plan");
            child<QPushButton>(d, "okButton")->click();
        });
        // Caret at 0 on each pass, so the newest img is always at the start of the text, which is
        // what startsWith checks.
        editor->setCaretOffset(0);
        // The box appears while the wizard is open, so its answer is queued before insertImage.
        platform::answerNextBox(BoxAnswer::Ok);
        wizards::insertImage(host(), file);
        QCOMPARE(boxTexts(), QStringList{f.message});
        QVERIFY(editable);
        QVERIFY(sizeHidden);
        QVERIFY(sizeUnticked);
        QVERIFY(editor->wholeText().startsWith(QString("<img alt=\"Plan\" src=\"%1\">").arg(f.name)));
    }
}

void ImageDialogsTest::pastedPictureSavedAsGif() {
    start();
    PageEditor* editor = openPage("site/a.htm", "x\n");
    // A picture on the clipboard makes the wizard show the paste button and keep its chooser
    // closed.
    QApplication::clipboard()->setImage(picture(40, 30, QColor(0, 128, 255)));
    const QString target = path("site/img/collée.gif");
    QDir().mkpath(QFileInfo(target).absolutePath());

    bool pasteShown = false, sizeShown = false;
    QString field;
    onNextModal("TForm3", [&](QWidget* d) {
        pasteShown = !child<QToolButton>(d, "pasteButton")->isHidden();
        // The save dialog opens from the paste click, so its answer is queued just before that
        // click.
        answerNextSaveDialog(target);
        child<QToolButton>(d, "pasteButton")->click();
        field = child<QLineEdit>(d, "pathEdit")->text();
        sizeShown = !child<QLabel>(d, "sizeLabel")->isHidden();
        child<QPushButton>(d, "okButton")->click();
    });
    window()->command("pageImage")->trigger();
    QVERIFY(pasteShown);  // and the chooser did not open by itself: no open dialog was answered
    QCOMPARE(field, QString("img/collée.gif"));
    QVERIFY(sizeShown);
    // The saved file is read back to prove it really is a GIF of the clipboard's 40×30, not just a
    // file with a .gif name.
    QImageReader reader(target);
    QCOMPARE(reader.format(), QByteArray("gif"));
    QCOMPARE(reader.read().size(), QSize(40, 30));
    QCOMPARE(editor->wholeText(), lf(QString("<img width=\"40\" height=\"30\" src=\"img/collée.gif\">x\r\n")));

    // Cancelling the save dialog closes the whole wizard as cancelled.
    onNextModal("TForm3", [&](QWidget* d) {
        // An empty answer stands for cancelling the save dialog.
        answerNextSaveDialog(QString());
        child<QToolButton>(d, "pasteButton")->click();
    });
    window()->command("pageImage")->trigger();
    // The text is unchanged from the first insertion: the cancelled wizard inserts nothing.
    QCOMPARE(editor->wholeText(), lf(QString("<img width=\"40\" height=\"30\" src=\"img/collée.gif\">x\r\n")));
}

// ---------------------------------------------------------------------------------------------
// Table

void ImageDialogsTest::tableBuiltInTheGrid() {
    MainWindow* w = start();
    PageEditor* editor = openPage("site/a.htm", "\n");
    editor->setCaretOffset(0);
    int rowsAtStart = 0, columnsAtStart = 0;
    onNextModal("TForm12", [&](QWidget* d) {
        rowsAtStart = child<QSpinBox>(d, "rowsBox")->value();
        columnsAtStart = child<QSpinBox>(d, "columnsBox")->value();
        // Changing the counts resizes the grid's model, as the next two checks confirm.
        child<QSpinBox>(d, "rowsBox")->setValue(2);
        child<QSpinBox>(d, "columnsBox")->setValue(2);
        QAbstractItemModel* model = child<QTableView>(d, "grid")->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), 2);
        const QStringList texts{"a", "b", "c", "<b>d & \"e\"</b>"};
        // Cells fill row by row: i=3 gives row 1, column 1, the cell holding the markup that is
        // written out unescaped.
        for (int i = 0; i < 4; ++i) model->setData(model->index(i / 2, i % 2), texts[i]);
        // The centre button wraps the table in a center element, and percent width 80 gives
        // width="80%".
        child<QToolButton>(d, "centreButton")->click();
        child<QRadioButton>(d, "percentWidthButton")->click();
        child<QSpinBox>(d, "percentWidthBox")->setValue(80);
        child<QSpinBox>(d, "borderBox")->setValue(0);
        type(child<QLineEdit>(d, "captionEdit"), "Résultats");
        child<QRadioButton>(d, "bottomCaptionButton")->click();
        shoot(d, "tableau");
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageTable")->trigger();
    // A fresh table wizard starts at 8 rows and 3 columns.
    QCOMPARE(rowsAtStart, 8);
    QCOMPARE(columnsAtStart, 3);
    QCOMPARE(editor->wholeText(), lf(QString("<center>\r\n<table width=\"80%\" border=\"0\">\r\n"
                     "  <caption align=\"bottom\">Résultats</caption>\r\n"
                     "  <tr>\r\n      <td>a</td>\r\n      <td>b</td>\r\n  </tr>\r\n"
                     "  <tr>\r\n      <td>c</td>\r\n      <td><b>d & \"e\"</b></td>\r\n  </tr>\r\n"
                     "</table>\r\n</center>\r\n")));
}

void ImageDialogsTest::tableReadBackAndWrittenAgain() {
    MainWindow* w = start();
    wizards::TableValues values;
    values.rows = 3;
    values.columns = 2;
    // Cells c0..c5 fill row by row, so c5 sits at row 2, column 1.
    for (int i = 0; i < 6; ++i) values.cells.setText(i / 2, i % 2, QString("c%1").arg(i));
    values.colourChosen = true;
    values.colour = QColor(255, 0, 0);
    values.alignment = wizards::TableAlignment::Right;
    // The markup is generated by the same function the wizard writes with, so an unchanged round
    // trip must reproduce it exactly.
    const QString table = wizards::tableMarkup(values);
    PageEditor* editor = openPage("site/a.htm", "<p>avant</p>\n" + QString(table).replace("\r\n", "\n") + "\n");
    // The table starts right after "<p>avant</p>\n", 13 characters in.
    const int start = int(QString("<p>avant</p>\n").size());
    // Each "\r\n" in the generated markup is one character in the editor, so the selection length
    // is the markup's size minus its line-break count.
    editor->setSelectionOffsets(start, start + int(table.size() - table.count("\r\n")));
    QCOMPARE(editor->selectedText(), lf(table));

    int rows = 0, columns = 0;
    QString lastCell;
    onNextModal("TForm12", [&](QWidget* d) {
        rows = child<QSpinBox>(d, "rowsBox")->value();
        columns = child<QSpinBox>(d, "columnsBox")->value();
        QAbstractItemModel* model = child<QTableView>(d, "grid")->model();
        lastCell = model->data(model->index(2, 1)).toString();
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageTable")->trigger();
    QCOMPARE(rows, 3);
    QCOMPARE(columns, 2);
    QCOMPARE(lastCell, QString("c5"));
    // Confirmed without changes, the wizard replaces the selection with identical markup.
    QCOMPARE(editor->wholeText(), lf("<p>avant</p>\r\n" + table + "\r\n"));
}

void ImageDialogsTest::selectionThatIsNotATable() {
    MainWindow* w = start();
    PageEditor* editor = openPage("site/a.htm", "<table border=1></table>\n");
    // The 24 characters are the whole table tag pair, which has no rows.
    editor->setSelectionOffsets(0, 24);
    // The refusal box is answered in advance, and the wizard leaves the text untouched.
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("pageTable")->trigger();
    QCOMPARE(boxTexts().size(), 1);
    QVERIFY(boxTexts()[0].startsWith("La sélection contient une balise <TABLE> sans aucune ligne"));
    QCOMPARE(editor->wholeText(), lf(QString("<table border=1></table>\r\n")));
}

// ---------------------------------------------------------------------------------------------
// Frames

void ImageDialogsTest::framesWithTheBodyMovedIntoNoframes() {
    MainWindow* w = start();
    write("site/menu.htm", "<html></html>");
    PageEditor* editor =
        openPage("site/a.htm", "<html>\n<head>\n<title>t</title>\n</head>\n<body>\n<p>Bonjour</p>\n</body>\n</html>\n");
    editor->setCaretOffset(0);
    // Text plus a private format, so the check below shows the whole clipboard content comes back,
    // not just its text.
    auto* mine = new QMimeData;
    mine->setText("à moi");
    mine->setData("application/x-mien", "12");
    QApplication::clipboard()->setMimeData(mine);

    QString bannerText, captionAfterCancel, caption1, refusedName;
    onNextModal("TForm13", [&](QWidget* d) {
        bannerText = child<QLabel>(d, "banner")->text();
        // cadre1: name and page; the page typed by hand exists beside the page.
        onNextModal("TForm23", [&](QWidget* f) {
            type(child<QLineEdit>(f, "nameEdit"), "haut");
            type(child<QLineEdit>(f, "pageEdit"), "menu.htm");
            child<QRadioButton>(f, "noScrollingButton")->click();
            child<QSpinBox>(f, "marginHeightBox")->setValue(0);
            child<QSpinBox>(f, "marginWidthBox")->setValue(0);
            child<QPushButton>(f, "okButton")->click();
        });
        child<QPushButton>(d, "cadre1")->click();
        caption1 = child<QPushButton>(d, "cadre1")->text();
        // cadre2: a missing page is asked about; an empty name is refused first.
        onNextModal("TForm23", [&](QWidget* f) {
            type(child<QLineEdit>(f, "nameEdit"), "");
            type(child<QLineEdit>(f, "pageEdit"), "absente.htm");
            // Queued for the refusal of the empty name, which arrives before the missing-page
            // question.
            platform::answerNextBox(BoxAnswer::Ok);
            child<QPushButton>(f, "okButton")->click();
            // After the refusal, the frame dialog must still be open for the name to be corrected.
            refusedName = f->isVisible() ? "visible" : "closed";
            type(child<QLineEdit>(f, "nameEdit"), "gauche");
            // Yes answers whether to keep the page that does not exist.
            platform::answerNextBox(BoxAnswer::Yes);
            child<QPushButton>(f, "okButton")->click();
        });
        child<QPushButton>(d, "cadre2")->click();
        // cadre3: cancelled, it stays as it was.
        onNextModal("TForm23", [&](QWidget* f) { child<QPushButton>(f, "cancelButton")->click(); });
        child<QPushButton>(d, "cadre3")->click();
        captionAfterCancel = child<QPushButton>(d, "cadre3")->text();
        shoot(d, "cadres");
        platform::answerNextBox(BoxAnswer::Yes);  // move the body
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageFrames")->trigger();

    QCOMPARE(bannerText, QString("Cliquez sur chaque cadre pour lui associer une page HTML."));
    QCOMPARE(caption1, QString("Nom : haut/ Page HTML : menu.htm/ Défilement : Non"));
    QCOMPARE(refusedName, QString("visible"));
    QCOMPARE(captionAfterCancel, QString("cadre3"));
    // Three boxes in order: empty name, missing page, and the question about moving the body.
    QCOMPARE(boxTexts().size(), 3);
    QVERIFY(boxTexts()[0].startsWith("Il est nécessaire de fournir un nom de cadre"));
    QCOMPARE(boxTexts()[1], QString("Le fichier HTML que vous avez spécifié n'existe pas. Continuer quand même ?"));
    QVERIFY(boxTexts()[2].startsWith("Si vous décidez de garder le corps de votre page (<BODY>...</BODY>)"));
    QCOMPARE(editor->wholeText(), lf(QString("<html>\r\n<head>\r\n<title>t</title>\r\n</head>\r\n"
                     "<frameset rows=\"27%,*\">\r\n"
                     "  <frame name=\"haut\" src=\"menu.htm\" marginheight=\"0\" marginwidth=\"0\" scrolling=no>\r\n"
                     "  <frameset cols=\"20%,*\">\r\n"
                     "    <frame name=\"gauche\" src=\"absente.htm\" scrolling=auto>\r\n"
                     "    <frame name=\"cadre3\" src=\"\" scrolling=auto>\r\n"
                     "  </frameset>\r\n"
                     "<noframes>\r\n<body>\r\n<p>Bonjour</p>\r\n</body>\r\n</noframes>\r\n</frameset>\r\n\r\n</html>\r\n")));
    // The clipboard is the user's: what it held comes back.
    const QMimeData* back = QApplication::clipboard()->mimeData();
    QCOMPARE(back->text(), QString("à moi"));
    QCOMPARE(back->data("application/x-mien"), QByteArray("12"));
    // One change: one undo gives the page back.
    editor->undo();
    QCOMPARE(editor->wholeText(), lf(QString("<html>\r\n<head>\r\n<title>t</title>\r\n</head>\r\n<body>\r\n<p>Bonjour</p>\r\n</body>\r\n</html>\r\n")));
}

void ImageDialogsTest::framesWithoutFrames() {
    MainWindow* w = start();
    PageEditor* editor = openPage("site/a.htm", "x\n");
    onNextModal("TForm13", [&](QWidget* d) {
        // With the top slider at 360, the wizard reports there is no frame to create and changes
        // nothing.
        child<QSlider>(d, "topSlider")->setValue(360);
        platform::answerNextBox(BoxAnswer::Ok);
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageFrames")->trigger();
    QCOMPARE(boxTexts(), QStringList{"Il n'y a pas de cadre à créer..."});
    QCOMPARE(editor->wholeText(), lf(QString("x\r\n")));

    // No body in the page: the frameset goes at the caret without a question.
    editor->setCaretOffset(1);
    onNextModal("TForm13", [&](QWidget* d) {
        // Left slider at 0: only the rows frameset is written, with cadre1 and cadre3 and no
        // cadre2.
        child<QSlider>(d, "leftSlider")->setValue(0);
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageFrames")->trigger();
    // Still the one box from before: with no body, the move question is not asked.
    QCOMPARE(boxTexts().size(), 1);
    QCOMPARE(editor->wholeText(), lf(QString("x\r\n<frameset rows=\"27%,*\">\r\n  <frame name=\"cadre1\" src=\"\" scrolling=auto>\r\n"
                     "  <frame name=\"cadre3\" src=\"\" scrolling=auto>\r\n<noframes>\r\n</noframes>\r\n"
                     "</frameset>\r\n")));
}

// ---------------------------------------------------------------------------------------------
// Image map

void ImageDialogsTest::imageMapDrawnWithTheMouse() {
    MainWindow* w = start();
    PageEditor* editor = openPage("site/a.htm", "\n");
    editor->setCaretOffset(0);
    const QString plan = savePicture("site/img/plan du site.png", picture(300, 200, Qt::white));
    // The picture is chosen through the open dialog, which the map wizard opens by itself when
    // nothing is selected.
    answerNextOpenDialog({plan});

    QString countText, statusOrigin, listNames, hintShown;
    int zonesAfterCancel = -1;
    bool shapesEnabledAfterLoad = false;
    onNextModal("TForm16", [&](QWidget* d) {
        auto* surface = child<wizards::MapSurface>(d, "surface");
        // The picture loads after the dialog shows; the shape tools become usable once it is
        // there.
        QTRY_VERIFY(surface->hasPicture());
        d->resize(1200, 900);  // the whole picture in sight, where the mouse goes
        // Lets the resize and layout settle so that toWidget maps to where the picture really is.
        QCoreApplication::processEvents();
        shapesEnabledAfterLoad = tool(d, "rectangleButton")->isEnabled();
        tool(d, "actualZoomButton")->trigger();

        // The link dialog opens as each shape is finished, so its handler is registered before the
        // shape is drawn.
        onNextModal("TForm17", [](QWidget* l) {
            type(child<QLineEdit>(l, "linkEdit"), "page2.htm");
            child<QPushButton>(l, "okButton")->click();
        });
        // No tool is picked first, so the rectangle tool is the one in use. The status panel shows
        // the origin as soon as the button is down.
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, surface->toWidget({10, 20}));
        statusOrigin = child<QLabel>(d, "statusPanel1")->text();
        moveTo(surface, {60, 40}, Qt::LeftButton);
        // Released at (110,70), which gives the rectangle's coords 10,20,110,70.
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, surface->toWidget({110, 70}));

        tool(d, "circleButton")->trigger();
        // Confirmed with an empty link, the circle is written with nohref.
        onNextModal("TForm17", [](QWidget* l) { child<QPushButton>(l, "okButton")->click(); });  // no link
        drag(surface, {150, 100}, {180, 140});

        // A polygon closed by a press near its first point, its link then cancelled: no zone.
        tool(d, "polygonButton")->trigger();
        click(surface, {200, 10});
        click(surface, {280, 10});
        click(surface, {240, 80});
        // (202,12) is close enough to the first point (200,10) for the close hint to show.
        moveTo(surface, {202, 12});
        hintShown = surface->closeHintShown() ? "oui" : "non";
        onNextModal("TForm17", [](QWidget* l) { child<QPushButton>(l, "cancelButton")->click(); });
        // A press near the first point closes the polygon and opens the link dialog. Cancelling
        // that drops the polygon, so nothing is left in progress.
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, surface->toWidget({202, 12}));
        zonesAfterCancel = int(surface->polygonInProgress().size());

        // Drawn again and kept.
        click(surface, {200, 110});
        click(surface, {280, 110});
        click(surface, {240, 180});
        onNextModal("TForm17", [](QWidget* l) {
            type(child<QLineEdit>(l, "linkEdit"), "toit.htm");
            child<QPushButton>(l, "okButton")->click();
        });
        // Closed with the tool this time, which also opens the link dialog.
        tool(d, "closePolygonButton")->trigger();

        auto* list = child<QListWidget>(d, "zoneList");
        for (int i = 0; i < list->count(); ++i) listNames += list->item(i)->text() + ";";
        countText = child<QWidget>(d, "zonesWindow")->property("title").toString();
        // The title of the circle, typed once it is selected in the list.
        list->setCurrentRow(1);
        type(child<QLineEdit>(d, "titleEdit"), "Le rond");
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageImageMap")->trigger();

    QVERIFY(shapesEnabledAfterLoad);
    QCOMPARE(statusOrigin, QString("Origine : (10, 20)"));
    QCOMPARE(hintShown, QString("oui"));
    QCOMPARE(zonesAfterCancel, 0);
    QCOMPARE(listNames, QString("rectangle1;cercle1;polygone1;"));
    QCOMPARE(countText, QString("3 zones réactives"));
    // The map name is the picture's file name with its spaces removed. The picture's own height
    // and width are written on the img.
    QCOMPARE(editor->wholeText(), lf(QString("<img border=\"0\" height=\"200\" width=\"300\" alt=\"\" src=\"img/plan du site.png\" "
                     "usemap=\"#plandusite\">\r\n<map name=\"plandusite\">\r\n"
                     "<area shape=\"rectangle\" coords=\"10,20,110,70\" name=\"rectangle1\" href=\"page2.htm\">\r\n"
                     "<area shape=\"circle\" coords=\"165,120,25\" name=\"cercle1\" nohref title=\"Le rond\">\r\n"
                     "<area shape=\"poly\" coords=\"200,110,280,110,240,180\" name=\"polygone1\" href=\"toit.htm\">\r\n"
                     "</map>\r\n")));
}

void ImageDialogsTest::imageMapReadBack() {
    MainWindow* w = start();
    savePicture("site/img/plan.png", picture(64, 48, Qt::green));
    const QString map =
        "<img src=\"img/plan.png\" alt=\"Plan\" usemap=\"#carte\">\n<map name=\"carte\">\n"
        "<area shape=\"rect\" coords=\"1,2,30,40\" href=\"Page.htm\" title=\"Accueil\">\n"
        "<area shape=\"circle\" coords=\"10,10,2.5\" name=\"rond\">\n</map>";
    // The circle's radius 2.5 cannot be read. It is reported in a box and left out, so only the
    // rectangle is listed.
    PageEditor* editor = openPage("site/a.htm", map + "\n");
    editor->setSelectionOffsets(0, int(map.size()));

    QString names, target, title;
    onNextModal("TForm16", [&](QWidget* d) {
        auto* list = child<QListWidget>(d, "zoneList");
        QTRY_COMPARE(list->count(), 1);
        // The unnamed rect gets the name rectangle1 when it is read.
        names = list->item(0)->text();
        list->setCurrentRow(0);
        target = child<QLineEdit>(d, "targetEdit")->text();
        title = child<QLineEdit>(d, "titleEdit")->text();
        // Deleted from the list with the Delete key, and a new rectangle drawn instead.
        QTest::keyClick(list, Qt::Key_Delete);
        auto* surface = child<wizards::MapSurface>(d, "surface");
        tool(d, "actualZoomButton")->trigger();
        d->resize(1200, 900);
        QCoreApplication::processEvents();
        onNextModal("TForm17", [](QWidget* l) {
            type(child<QLineEdit>(l, "linkEdit"), "b.htm");
            child<QPushButton>(l, "okButton")->click();
        });
        drag(surface, {5, 5}, {20, 20});
        child<QPushButton>(d, "okButton")->click();
    });
    // This box comes while the selection is being read, before the dialog shows, so it is queued
    // before the command.
    platform::answerNextBox(BoxAnswer::Ok);  // the zone that cannot be read
    w->command("pageImageMap")->trigger();
    QCOMPARE(names, QString("rectangle1"));
    QCOMPARE(target, QString("Page.htm"));
    QCOMPARE(title, QString("Accueil"));
    QCOMPARE(boxTexts().size(), 1);
    QVERIFY(boxTexts()[0].contains("rond"));
    // The rect shape is written as "rectangle", and border, height and width are added from the
    // picture.
    QCOMPARE(editor->wholeText(), lf(QString("<img border=\"0\" height=\"48\" width=\"64\" alt=\"Plan\" src=\"img/plan.png\" "
                     "usemap=\"#carte\">\r\n<map name=\"carte\">\r\n"
                     "<area shape=\"rectangle\" coords=\"5,5,20,20\" name=\"rectangle2\" href=\"b.htm\">\r\n"
                     "</map>\r\n")));
}

void ImageDialogsTest::imageMapOfTwentyZones() {
    MainWindow* w = start();
    QImage plan(480, 320, QImage::Format_RGB32);
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x) plan.setPixel(x, y, qRgb(x / 2, 180 - y / 3, 120 + (x + y) % 100));
    savePicture("site/img/quartier.png", plan);
    QString map = "<img src=\"img/quartier.png\" usemap=\"#quartier\">\n<map name=\"quartier\">\n";
    for (int i = 0; i < 20; ++i) {
        // A grid of 5 columns and 4 rows: i=19 sits at x=10+4*94=386, y=10+3*76=238. Every shape
        // stays inside the 480×320 picture, for example 386+70=456.
        const int x = 10 + (i % 5) * 94, y = 10 + (i / 5) * 76;
        // The shapes cycle rect, circle, poly. Circles fall on i=1,4,…,19, seven of them, so the
        // last zone listed is cercle7.
        if (i % 3 == 0)
            map += QString("<area shape=\"rect\" coords=\"%1,%2,%3,%4\" href=\"rue%5.htm\">\n")
                       .arg(x).arg(y).arg(x + 70).arg(y + 55).arg(i);
        else if (i % 3 == 1)
            map += QString("<area shape=\"circle\" coords=\"%1,%2,28\" href=\"place%3.htm\">\n")
                       .arg(x + 35).arg(y + 28).arg(i);
        else
            map += QString("<area shape=\"poly\" coords=\"%1,%2,%3,%4,%5,%6\" nohref>\n")
                       .arg(x).arg(y + 55).arg(x + 35).arg(y).arg(x + 70).arg(y + 55);
    }
    map += "</map>";
    PageEditor* editor = openPage("site/a.htm", map + "\n");
    editor->setSelectionOffsets(0, int(map.size()));
    int zones = 0;
    QString countText, last;
    onNextModal("TForm16", [&](QWidget* d) {
        auto* list = child<QListWidget>(d, "zoneList");
        QTRY_COMPARE(list->count(), 20);
        zones = list->count();
        last = list->item(19)->text();
        countText = child<QWidget>(d, "zonesWindow")->property("title").toString();
        list->setCurrentRow(7);
        shoot(d, "image_reactive");
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageImageMap")->trigger();
    QCOMPARE(zones, 20);
    QCOMPARE(countText, QString("20 zones réactives"));
    QCOMPARE(last, QString("cercle7"));
    // Confirmed without a change: the map is written back with its twenty areas.
    QCOMPARE(editor->wholeText().count("<area "), 20);
    // All twenty areas are readable, so no box is shown.
    QVERIFY(boxTexts().isEmpty());
}

void ImageDialogsTest::helpButtons() {
    MainWindow* w = start();
    PageEditor* editor = openPage("site/a.htm", "x\n");
    // Neither chooser opens by itself: a picture on the clipboard, a selection for the map.
    QApplication::clipboard()->setImage(picture(4, 4, Qt::black));
    editor->setSelectionOffsets(0, 1);
    const struct {
        const char* command;
        const char* form;
        const char* topic;
    } dialogs[] = {{"pageTable", "TForm12", "tableaux.htm"},
                   {"pageFrames", "TForm13", "cadres.htm"},
                   {"pageImageMap", "TForm16", "images_reactives.htm"},
                   {"pageImage", "TForm3", "images.htm"}};
    for (const auto& d : dialogs) {
        // Each help topic is expected before its command, and the order must match the list
        // checked at the end.
        test_support::EditorWindow::expectHelp(d.topic);
        onNextModal(d.form, [](QWidget* dialog) {
            child<QPushButton>(dialog, "helpButton")->click();
            // Rejected after the help click, so no wizard writes anything and the text stays "x".
            qobject_cast<QDialog*>(dialog)->reject();
        });
        w->command(d.command)->trigger();
    }
    QCOMPARE(env->helpTopics, QStringList({"tableaux.htm", "cadres.htm", "images_reactives.htm", "images.htm"}));
    QCOMPARE(w->editor()->wholeText(), lf(QString("x\r\n")));
}

// Supplies main with a QApplication and runs each private slot in declaration order, with init and
// cleanup around each one.
QTEST_MAIN(ImageDialogsTest)
#include "image_dialogs_test.moc"
