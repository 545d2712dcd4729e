// The media wizards, gradient text and the special characters as a user drives them, offscreen:
// the real main window and editor control, real sound and video files in a temporary home, Qt
// Multimedia opening them and reading their length (nothing is played), choosers and boxes
// answered.
#include <QCheckBox>
#include <QColorDialog>
#include <QAudioDevice>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QtEndian>
#include <QtTest>

#include "editortest.h"
#include "platform/messagebox.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/helpwindow.h"
#include "shell/filedialogs.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"
#include "wizards/mediapreview.h"

using namespace shell;
using platform::BoxAnswer;

namespace {

template <typename T>
T* child(QObject* parent, const char* name) {
    // Looks children up by object name, at any depth below parent.
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

void type(QLineEdit* edit, const QString& text) {
    // Clearing and then inserting sends the same change signals as typing, so dialogs react as
    // they would to the keyboard.
    edit->clear();
    edit->insert(text);
}

template <typename Int>
void append(QByteArray& bytes, Int value) {
    // Converted to little-endian first, as WAV fields are, so the bytes are right on any host.
    const Int little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Half a second of a 440 Hz tone, 8 kHz mono 16-bit PCM.
QByteArray halfSecondOfSound() {
    // 8000 samples a second, halved gives 4000 samples. At 2 bytes each that is 8000 bytes of
    // data, so the RIFF size is 36 + 8000.
    constexpr quint32 rate = 8000, samples = rate / 2;
    QByteArray wav("RIFF");
    append<quint32>(wav, 36 + samples * 2);
    wav += "WAVEfmt ";
    // A 16-byte fmt chunk: format 1 (PCM), 1 channel, the rate, a byte rate of 16000, 2-byte
    // blocks, 16 bits.
    append<quint32>(wav, 16);
    append<quint16>(wav, 1);
    append<quint16>(wav, 1);
    append<quint32>(wav, rate);
    append<quint32>(wav, rate * 2);
    append<quint16>(wav, 2);
    append<quint16>(wav, 16);
    wav += "data";
    append<quint32>(wav, samples * 2);
    // Amplitude 8000, well inside the 16-bit range of ±32767, so no sample overflows.
    for (quint32 i = 0; i < samples; ++i) append<qint16>(wav, qint16(8000 * std::sin(2 * M_PI * 440 * i / rate)));
    return wav;
}

bool noSoundOutput() {
    // With no audio output, Play warns instead of playing, so the tests below branch on this.
    return QMediaDevices::audioOutputs().isEmpty();
}

}  // namespace

class MediaDialogsTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    // Set once for the whole run, so no test here ever sends sound to a device.
    void initTestCase() { wizards::MediaPreview::setPlayingAllowed(false); }
    void init() { beginTest(test_support::Sandbox::Seed::ProgramFolder); }
    void cleanup() { endTest(); }

    void chooserStaysOpenForSeveralElements();
    void soundFileOpenedAndTested();
    void unreadableSoundIsToldInFrench();
    void animationSizeAndLoop();
    void emptyPathAsksForAFile();
    void mediaHelpButtons();

    void gradientFromTheSelection();
    void gradientColoursKeptAndEmptyText();
    void specialCharactersInsertTheirEntities();

private:
    PageEditor* openPage(const QString& relative, const QString& text) {
        // Newlines become CRLF on disk, while the wholeText comparisons below use plain "\n".
        const QString file = write(relative, QString(text).replace("\n", "\r\n").toUtf8());
        window()->documents().openFile(file);
        return window()->editor();
    }
    // Opens the "Médias" chooser, runs act in it and closes it with Escape.
    void inChooser(const std::function<void(QWidget*)>& act) {
        // The chooser is modal and trigger blocks until it closes, so the handler is registered
        // first. Escape closes it after act runs.
        onNextModal("TForm40", [act](QWidget* chooser) {
            act(chooser);
            QTest::keyClick(chooser, Qt::Key_Escape);
        });
        window()->command("pageMedia")->trigger();
        // Once trigger returns, no dialog from act may still be open.
        QVERIFY(!QApplication::activeModalWidget());
    }
    void pickColour(QAbstractButton* opener, const QColor& colour) {
        // Registered before the click for the same reason: the colour dialog blocks until it is
        // accepted.
        onNextModal("colourChooser", [colour](QWidget* w) {
            auto* chooser = qobject_cast<QColorDialog*>(w);
            chooser->setCurrentColor(colour);
            chooser->accept();
        });
        opener->click();
    }
};

// ---------------------------------------------------------------------------------------------
// Media

void MediaDialogsTest::chooserStaysOpenForSeveralElements() {
    start();
    PageEditor* editor = openPage("site/page.htm", "Musique\n");
    const QString theme = write("site/son/theme.mid", "MThd");
    write("site/fond.wav", halfSecondOfSound());
    // Selects "Musique". The word stays and each element is inserted after it.
    editor->setSelectionOffsets(0, 7);
    int width = 0, height = 0, border = -1;
    bool autoStart = false, endless = false;
    inChooser([&](QWidget* chooser) {
        onNextModal("TForm7", [&](QWidget* d) {
            // The dialog's defaults are read before a file is chosen: 150×60, border 0, autostart
            // on.
            width = child<QSpinBox>(d, "widthBox")->value();
            height = child<QSpinBox>(d, "heightBox")->value();
            border = child<QSpinBox>(d, "borderBox")->value();
            autoStart = child<QCheckBox>(d, "autoStartBox")->isChecked();
            // The next open-file dialog is answered with the MIDI file's full path. The inserted
            // src is relative to the page, as son/theme.mid.
            answerNextOpenDialog({theme});
            child<QToolButton>(d, "browseButton")->click();
            child<QPushButton>(d, "okButton")->click();
        });
        child<QPushButton>(chooser, "embedButton")->click();
        // After an element is inserted the chooser stays open for the next one.
        QVERIFY(chooser->isVisible());

        onNextModal("TForm10", [&](QWidget* d) {
            // The sound dialog opens on endless looping, and setting a count moves it to the
            // counted button.
            endless = child<QRadioButton>(d, "endlessButton")->isChecked();
            type(child<QLineEdit>(d, "fileEdit"), "fond.wav");
            child<QSpinBox>(d, "timesBox")->setValue(3);
            QVERIFY(child<QRadioButton>(d, "countedButton")->isChecked());
            child<QPushButton>(d, "okButton")->click();
        });
        child<QPushButton>(chooser, "soundButton")->click();

        // The animation dialog is cancelled, so nothing is added for it.
        onNextModal("TForm27", [](QWidget* d) { child<QPushButton>(d, "cancelButton")->click(); });
        child<QPushButton>(chooser, "animationButton")->click();
    });
    QCOMPARE(width, 150);
    QCOMPARE(height, 60);
    QCOMPARE(border, 0);
    QVERIFY(autoStart);
    QVERIFY(endless);
    QCOMPARE(editor->wholeText(), QString("Musique<embed src=\"son/theme.mid\" height=60 width=150 border=0 "
                                          "autostart=\"true\"><bgsound src=\"fond.wav\" loop=3>\n"));
    // One step back per element.
    editor->undo();
    QCOMPARE(editor->wholeText(),
             QString("Musique<embed src=\"son/theme.mid\" height=60 width=150 border=0 autostart=\"true\">\n"));
}

void MediaDialogsTest::soundFileOpenedAndTested() {
    start();
    openPage("site/page.htm", "");
    const QString sound = write("site/son/fond.wav", halfSecondOfSound());
    bool enabledBefore = true, enabledAfter = false, enabledWhenMissing = true;
    qint64 duration = 0;
    QString opened;
    QMediaPlayer::PlaybackState state = QMediaPlayer::PlayingState;
    inChooser([&](QWidget* chooser) {
        onNextModal("TForm10", [&](QWidget* d) {
            // Play starts disabled with the file field empty.
            enabledBefore = child<QToolButton>(d, "playButton")->isEnabled();
            // A path relative to the page's folder. The preview opens the full path written above.
            type(child<QLineEdit>(d, "fileEdit"), "son/fond.wav");
            enabledAfter = child<QToolButton>(d, "playButton")->isEnabled() &&
                           child<QToolButton>(d, "stopButton")->isEnabled();
            auto* preview = d->findChild<wizards::MediaPreview*>();
            opened = preview->file();
            // The length is read asynchronously, so this waits up to 10 s.
            QTRY_VERIFY_WITH_TIMEOUT(preview->player()->duration() > 0, 10000);
            duration = preview->player()->duration();
            // Playing needs a sound output; without one the user is told so.
            if (noSoundOutput())
                platform::answerNextBox(BoxAnswer::Ok);
            child<QToolButton>(d, "playButton")->click();
            // With playing turned off in initTestCase, the player must still be stopped right
            // after Play.
            state = preview->player()->playbackState();
            child<QToolButton>(d, "stopButton")->click();
            type(child<QLineEdit>(d, "fileEdit"), "son/absent.wav");
            // A missing file disables Play again.
            enabledWhenMissing = child<QToolButton>(d, "playButton")->isEnabled();
            child<QPushButton>(d, "cancelButton")->click();
        });
        child<QPushButton>(chooser, "soundButton")->click();
    });
    QVERIFY(!enabledBefore);
    QVERIFY(enabledAfter);
    QCOMPARE(opened, sound);
    // 4000 samples at 8000 Hz make 500 ms; 50 ms of tolerance is allowed for the backend's
    // estimate.
    QVERIFY2(qAbs(duration - 500) < 50, qPrintable(QString::number(duration)));
    QCOMPARE(state, QMediaPlayer::StoppedState);
    QVERIFY(!enabledWhenMissing);
    if (noSoundOutput()) {
        QCOMPARE(boxTexts(), QStringList({"Aucune sortie son n'est disponible sur cet ordinateur : le fichier "
                                          "« fond.wav » ne peut pas être écouté."}));
        QCOMPARE(boxes().first().kind, platform::BoxKind::Warning);
    } else {
        QVERIFY(boxTexts().isEmpty());
    }
    // Cancel leaves the page untouched.
    QCOMPARE(window()->editor()->wholeText(), QString());
}

void MediaDialogsTest::unreadableSoundIsToldInFrench() {
    start();
    openPage("site/page.htm", "");
    // A RIFF tag followed by text, so the file opens but cannot be decoded.
    write("site/casse.wav", "RIFF pas vraiment un son");
    inChooser([&](QWidget* chooser) {
        onNextModal("TForm10", [&](QWidget* d) {
            type(child<QLineEdit>(d, "fileEdit"), "casse.wav");
            auto* preview = d->findChild<wizards::MediaPreview*>();
            // Waits until the player either marks the media invalid or reports an error, as
            // backends do one or the other.
            QTRY_VERIFY_WITH_TIMEOUT(preview->player()->mediaStatus() == QMediaPlayer::InvalidMedia ||
                                         preview->player()->error() != QMediaPlayer::NoError,
                                     10000);
            // Play on the unreadable file brings up exactly one box, answered here.
            platform::answerNextBox(BoxAnswer::Ok);
            child<QToolButton>(d, "playButton")->click();
            child<QPushButton>(d, "okButton")->click();
        });
        child<QPushButton>(chooser, "soundButton")->click();
    });
    QCOMPARE(boxes().size(), 1);
    QVERIFY2(boxTexts().first().startsWith("Le fichier « casse.wav » ne peut pas être lu : "),
             qPrintable(boxTexts().first()));
    // What cannot be played can still be linked, as typed.
    QCOMPARE(window()->editor()->wholeText(), QString("<bgsound src=\"casse.wav\" loop=\"infinite\">"));
}

void MediaDialogsTest::animationSizeAndLoop() {
    start();
    PageEditor* editor = openPage("site/page.htm", "");
    // 3000 bytes; 3000 / 1024 ≈ 2.93 is shown below as "2 Ko", so the size is counted in whole
    // kibibytes, rounded down.
    const QString video = write("site/video.avi", QByteArray(3000, 'v'));
    bool sizeHiddenAtStart = false, loopFieldsOff = false, loopFieldsOn = false, sizeHiddenWhenMissing = false;
    QString sizeText, opened;
    inChooser([&](QWidget* chooser) {
        onNextModal("TForm27", [&](QWidget* d) {
            sizeHiddenAtStart = child<QLabel>(d, "sizeLabel")->isHidden();
            // Count and delay are disabled while endless looping is checked, and enabled once it
            // is unchecked.
            loopFieldsOff = !child<QSpinBox>(d, "timesBox")->isEnabled() && !child<QSpinBox>(d, "delayBox")->isEnabled();
            answerNextOpenDialog({video});
            child<QToolButton>(d, "browseButton")->click();
            sizeText = child<QLabel>(d, "sizeLabel")->text();
            opened = d->findChild<wizards::MediaPreview*>()->file();
            child<QCheckBox>(d, "endlessBox")->setChecked(false);
            loopFieldsOn = child<QSpinBox>(d, "timesBox")->isEnabled() && child<QSpinBox>(d, "delayBox")->isEnabled();
            child<QCheckBox>(d, "endlessBox")->setChecked(true);
            child<QPushButton>(d, "okButton")->click();
        });
        child<QPushButton>(chooser, "animationButton")->click();

        onNextModal("TForm27", [&](QWidget* d) {
            type(child<QLineEdit>(d, "fileEdit"), "absente.avi");
            // A missing file hides the size again.
            sizeHiddenWhenMissing = child<QLabel>(d, "sizeLabel")->isHidden();
            type(child<QLineEdit>(d, "fileEdit"), "video.avi");
            child<QCheckBox>(d, "endlessBox")->setChecked(false);
            child<QSpinBox>(d, "timesBox")->setValue(2);
            child<QSpinBox>(d, "delayBox")->setValue(5);
            // Index 2 of the start list gives start="fileopen, mouseover" in the second img.
            child<QComboBox>(d, "startCombo")->setCurrentIndex(2);
            child<QCheckBox>(d, "controlsBox")->setChecked(true);
            child<QPushButton>(d, "okButton")->click();
        });
        child<QPushButton>(chooser, "animationButton")->click();
    });
    QVERIFY(sizeHiddenAtStart);
    QVERIFY(loopFieldsOff);
    QCOMPARE(sizeText, QString("Taille : 2 Ko"));
    QCOMPARE(opened, video);
    QVERIFY(loopFieldsOn);
    QVERIFY(sizeHiddenWhenMissing);
    QCOMPARE(editor->wholeText(),
             QString("<img border=\"0\" alt=\"\" dynsrc=\"video.avi\" loop=infinite  start=fileopen>"
                     "<img border=\"0\" alt=\"\" dynsrc=\"video.avi\" loop=2 loopdelay=\"5\" "
                     "start=\"fileopen, mouseover\" controls>"));
}

void MediaDialogsTest::emptyPathAsksForAFile() {
    start();
    PageEditor* editor = openPage("a.htm", "");
    QStringList stillOpen;
    inChooser([&](QWidget* chooser) {
        for (const auto& [button, form] : {std::pair{"embedButton", "TForm7"}, std::pair{"soundButton", "TForm10"},
                                           std::pair{"animationButton", "TForm27"}}) {
            onNextModal(form, [&](QWidget* d) {
                // A path of spaces only counts as empty.
                type(child<QLineEdit>(d, "fileEdit"), "  ");
                platform::answerNextBox(BoxAnswer::Ok);
                child<QPushButton>(d, "okButton")->click();
                // OK with no file must show the box and keep the dialog open; Cancel then closes
                // it.
                if (d->isVisible())
                    stillOpen << d->objectName();
                child<QPushButton>(d, "cancelButton")->click();
            });
            child<QPushButton>(chooser, button)->click();
        }
    });
    QCOMPARE(stillOpen, QStringList({"TForm7", "TForm10", "TForm27"}));
    // One box per dialog, three in all, with the same text.
    QCOMPARE(boxTexts(), QStringList(3, "Indiquez le fichier à insérer dans la page."));
    QCOMPARE(editor->wholeText(), QString());
}

void MediaDialogsTest::mediaHelpButtons() {
    start();
    openPage("a.htm", "");
    QStringList expected;
    inChooser([&](QWidget* chooser) {
        for (const auto& [button, form, topic] :
             {std::tuple{"embedButton", "TForm7", "modules_externes.htm"}, std::tuple{"soundButton", "TForm10", "sons.htm"},
              std::tuple{"animationButton", "TForm27", "videos_et_animations.htm"}}) {
            // Each expected topic is announced before its dialog's help button is clicked.
            test_support::EditorWindow::expectHelp(topic);
            onNextModal(form, [](QWidget* d) {
                child<QPushButton>(d, "helpButton")->click();
                child<QPushButton>(d, "cancelButton")->click();
            });
            child<QPushButton>(chooser, button)->click();
            expected << topic;
        }
    });
    // env->helpTopics records the topics opened, in order.
    QCOMPARE(env->helpTopics, expected);
    // Each topic has its page, with the pictures it shows.
    QCOMPARE(test_support::EditorWindow::missingHelpFiles(expected), QStringList());
}

// ---------------------------------------------------------------------------------------------
// Gradient text

void MediaDialogsTest::gradientFromTheSelection() {
    start();
    PageEditor* editor = openPage("a.htm", "<p>ab</p>\n");
    // Offsets 3 to 5 cover "ab" inside the paragraph, and the dialog's text field starts with that
    // selection.
    editor->setSelectionOffsets(3, 5);
    QString text;
    QColor startSwatch, endSwatch, lastColumn, firstColumn;
    onNextModal("TForm30", [&](QWidget* d) {
        text = child<QLineEdit>(d, "textEdit")->text();
        // Swatch colours are read from a pixel at (10,10) of a grab of each swatch.
        startSwatch = child<QWidget>(d, "startSwatch")->grab().toImage().pixelColor(10, 10);
        endSwatch = child<QWidget>(d, "endSwatch")->grab().toImage().pixelColor(10, 10);
        pickColour(child<QPushButton>(d, "startButton"), QColor(0xFF, 0, 0));
        // The end swatch itself opens the colour chooser, like the start button.
        pickColour(child<QPushButton>(d, "endSwatch"), QColor(0, 0, 0xFF));
        const QImage bar = child<QWidget>(d, "gradientPreview")->grab().toImage();
        QCOMPARE(bar.width(), 388);
        // The first column of the 388-pixel bar is already one step toward blue: 254.34 rounds to
        // 254 and 0.66 to 1. The last column, 387, is pure blue.
        firstColumn = bar.pixelColor(0, 20);
        lastColumn = bar.pixelColor(387, 20);
        child<QPushButton>(d, "okButton")->click();
    });
    window()->command("pageGradientText")->trigger();
    QCOMPARE(text, QString("ab"));
    QCOMPARE(startSwatch, QColor(0xE3, 0x1C, 0xE3));
    QCOMPARE(endSwatch, QColor(0x16, 0xE9, 0xE3));
    QCOMPARE(firstColumn, QColor(0xFF - 1, 0, 1));  // 254.34, 0.66
    QCOMPARE(lastColumn, QColor(0, 0, 0xFF));
    // One font element per character: the first is pure red and the second sits between red and
    // blue.
    QCOMPARE(editor->wholeText(), QString("<p><font color=\"#FF0000\">a</font><font color=\"#80007F\">b</font></p>\n"));
    // Pure red and blue are stored by name; other colours use $00 followed by blue, green and red
    // in hex.
    QCOMPARE(setting("degrade", "couleur1"), QString("clRed"));
    QCOMPARE(setting("degrade", "couleur2"), QString("clBlue"));
    // The whole insertion is undone in one step.
    editor->undo();
    QCOMPARE(editor->wholeText(), QString("<p>ab</p>\n"));
}

void MediaDialogsTest::gradientColoursKeptAndEmptyText() {
    // Written before start, so the wizard reads it when it opens. $00336699 stores blue 33, green
    // 66, red 99, giving the swatch (0x99, 0x66, 0x33).
    setting("degrade", "couleur1", "$00336699");
    start();
    PageEditor* editor = openPage("a.htm", "<p>x</p>\n");
    editor->setSelectionOffsets(3, 4);
    QColor startSwatch;
    onNextModal("TForm30", [&](QWidget* d) {
        startSwatch = child<QWidget>(d, "startSwatch")->grab().toImage().pixelColor(10, 10);
        child<QPushButton>(d, "cancelButton")->click();
    });
    window()->command("pageGradientText")->trigger();
    QCOMPARE(startSwatch, QColor(0x99, 0x66, 0x33));
    // Cancel changes nothing in the page.
    QCOMPARE(editor->wholeText(), QString("<p>x</p>\n"));

    // An emptied field replaces the selection with nothing.
    onNextModal("TForm30", [](QWidget* d) {
        child<QLineEdit>(d, "textEdit")->clear();
        child<QPushButton>(d, "okButton")->click();
    });
    window()->command("pageGradientText")->trigger();
    // OK with the text field emptied removes the selected "x".
    QCOMPARE(editor->wholeText(), QString("<p></p>\n"));
    QCOMPARE(setting("degrade", "couleur1"), QString("$00336699"));
    // couleur1 keeps the stored value, and couleur2 is written with the default end colour (0x16,
    // 0xE9, 0xE3) as $00E3E916.
    QCOMPARE(setting("degrade", "couleur2"), QString("$00E3E916"));
}

// ---------------------------------------------------------------------------------------------
// Special characters

void MediaDialogsTest::specialCharactersInsertTheirEntities() {
    MainWindow* w = start();
    PageEditor* editor = openPage("a.htm", "Prix : \n");
    // Offset 7 is just after "Prix : ", where the entities go.
    editor->setCaretOffset(7);
    QDockWidget* dock = w->host().toolWindow(ToolWindow::SpecialCharacters);
    // The command shows the dock, and triggering it again at the end hides it.
    w->command("pageSpecialCharacters")->trigger();
    QVERIFY(dock->isVisible());
    auto* grid = child<QTableWidget>(dock, "StringGrid1");
    // A 7×8 grid of 20×18 cells, with the current cell starting at the top left.
    QCOMPARE(grid->rowCount(), 7);
    QCOMPARE(grid->columnCount(), 8);
    QCOMPARE(grid->columnWidth(0), 20);
    QCOMPARE(grid->rowHeight(0), 18);
    QCOMPARE(grid->currentRow(), 0);
    QCOMPARE(grid->currentColumn(), 0);
    QCOMPARE(grid->item(3, 3)->text(), QString("€"));

    // As the window system gives a double click: a click, then a press that comes as a double
    // click, then its release.
    const auto doubleClick = [grid](int row, int column) {
        QWidget* viewport = grid->viewport();
        const QPoint where = grid->visualRect(grid->model()->index(row, column)).center();
        // A plain click, then a press, then a synthesized double-click event, then the release, so
        // the grid sees the same sequence the window system sends.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, where);
        QTest::mousePress(viewport, Qt::LeftButton, {}, where);
        QMouseEvent twice(QEvent::MouseButtonDblClick, where, viewport->mapToGlobal(where), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &twice);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, where);
    };
    // The double click inserts the cell's entity at the caret: (3,3) gives &euro; and (0,4) gives
    // &nbsp;.
    doubleClick(3, 3);
    QCOMPARE(editor->wholeText(), QString("Prix : &euro;\n"));
    doubleClick(0, 4);
    QCOMPARE(editor->wholeText(), QString("Prix : &euro;&nbsp;\n"));
    // From the keyboard: Enter on the current cell.
    grid->setCurrentCell(6, 7);
    // Return on the current cell (6,7) inserts &Ocirc; at the caret.
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(editor->wholeText(), QString("Prix : &euro;&nbsp;&Ocirc;\n"));
    // Selects "Prix". Keypad Enter on cell (0,2) replaces it with &lt;.
    editor->setSelectionOffsets(0, 4);
    grid->setCurrentCell(0, 2);
    QTest::keyClick(grid, Qt::Key_Enter);
    QCOMPARE(editor->wholeText(), QString("&lt; : &euro;&nbsp;&Ocirc;\n"));

    w->command("pageSpecialCharacters")->trigger();
    QVERIFY(!dock->isVisible());
}

QTEST_MAIN(MediaDialogsTest)
#include "media_dialogs_test.moc"
