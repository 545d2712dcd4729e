// The options dialog driven through its real widgets, with a private registry and real files.
#include <QCheckBox>
#include <QFile>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "dialogs_testing.h"
#include "platform/registry.h"
#include "validator/dialogs/dialogs.h"
#include "validator/dialogs/dialogsupport.h"
#include "validator/dialogs/optionsdialog.h"

using namespace dialogtest;
using platform::BoxAnswer;
using validator::CfgStore;
using validator::Options;
using validator::dialogs::OptionsDialog;

namespace {

// Reads one value under Options::kUserKey in the current-user hive; the tests treat an empty
// optional as proof that nothing was committed for that option.
std::optional<QString> stored(const char* name) {
    return platform::Registry::read(platform::Hive::CurrentUser, QString::fromLatin1(Options::kUserKey),
                                    QString::fromLatin1(name));
}

// A configuration file holding the built-in entries and one tag of the given name.
QString writeConfiguration(const QString& path, const QByteArray& tagName) {
    // The store starts from the built-in entries and gets one extra tag, so a later lookup of that
    // tag name shows which fixture file a store loaded.
    CfgStore store;
    store.resetToBuiltins();
    addEntry(store, validator::kTagTable, tagName);
    // qFatal ends the whole test run, because every later check depends on this fixture existing
    // on disk.
    if (!store.saveFile(path))
        qFatal("could not write the fixture configuration");
    // The path is returned unchanged so callers can write and use the file in one expression.
    return path;
}

// Looks a widget up by object name and aborts the run with that name when it is absent. A renamed
// widget then fails loudly instead of causing a null dereference further on.
template <typename T>
T* child(QWidget* dialog, const char* name) {
    T* w = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

}  // namespace

// Each slot builds its own Options, CfgStore and dialog, so no state carries from one test to the
// next.
class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void maximumErrorsZeroIsStoredAsOneOnOk();
    void okClampsNumbersAndSavesTheCopyWithoutABox();
    void everySwitchControlWritesItsOwnOption();
    void leavingAPageClampsItsNumbersAndCancelCommitsNothing();
    void aMissingDefaultConfigurationIsQuestionedOnOk();
    void saveCommitsConfirmsAndStaysOpen();
    void aChangedDefaultConfigurationIsOfferedForLoading();
    void browseButtonsUseTheirTitlesAndFilters_data();
    void browseButtonsUseTheirTitlesAndFilters();
    void helpOpensThePageOfTheShownTab();
    void anotherInstanceIsBroughtForwardInstead();
    void theProgramsWidgetModuleRunsBothDialogs();
};

// runOptionsDialog blocks in a modal loop, so the widgets are driven from a callback registered
// beforehand. Here "0" goes straight to OK without leaving the Validator page, so the clamp to 1
// must also happen on OK, not only on a page change.
void OptionsDialogTest::maximumErrorsZeroIsStoredAsOneOnOk() {
    TestFolders folders;
    BoxRecorder boxes;
    Options options;
    options.DefaultConfigurationFilenameV25 = QString(writeConfiguration(folders.file("a.cfg"), "P")).toStdString();
    CfgStore store;
    QObject scope;
    whenModalOpens<OptionsDialog>(&scope, [](OptionsDialog* dialog) {
        child<QTabWidget>(dialog, "tabs")->setCurrentIndex(OptionsDialog::ValidatorPage);
        child<QLineEdit>(dialog, "MaximumErrors")->setText("0");
        child<QPushButton>(dialog, "okButton")->click();
    });
    QVERIFY(validator::dialogs::runOptionsDialog(options, store));
    QCOMPARE(options.MaximumErrors, 1);
    QCOMPARE(stored("MaximumErrors"), QString("1"));
}

// The dialog is built directly, so the test can inspect it after OK; it opens on the Program page,
// and MaximumWarnings shows its default of 25.
void OptionsDialogTest::okClampsNumbersAndSavesTheCopyWithoutABox() {
    TestFolders folders;
    BoxRecorder boxes;
    Options options;
    options.DefaultConfigurationFilenameV25 = QString(writeConfiguration(folders.file("a.cfg"), "P")).toStdString();
    CfgStore store;
    OptionsDialog dialog(options, store, QString());
    dialog.show();
    QCOMPARE(child<QTabWidget>(&dialog, "tabs")->currentIndex(), int(OptionsDialog::ProgramPage));
    QCOMPARE(child<QLineEdit>(&dialog, "MaximumWarnings")->text(), QString("25"));

    // Out-of-range and unparsable input: 12345 becomes the upper bound 9999, and "not a number"
    // becomes 20 for LineLength, as the checks below show.
    child<QLineEdit>(&dialog, "MaximumWarnings")->setText("12345");
    child<QLineEdit>(&dialog, "LineLength")->setText("not a number");
    child<QCheckBox>(&dialog, "CheckNesting")->click();
    child<QRadioButton>(&dialog, "Language1")->click();
    child<QRadioButton>(&dialog, "ConvertToFileType2")->click();
    child<QLineEdit>(&dialog, "LogFilename")->setText("/var/tmp/verimot log.txt");
    QCOMPARE(options.MaximumWarnings, 25);  // only a copy is edited

    // Switches are stored as "0" or "1", and radio choices as their index. The log path with a
    // space is stored verbatim. A valid configuration file means OK raises no box at all.
    child<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(options.MaximumWarnings, 9999);
    QCOMPARE(options.LineLength, 20);
    QCOMPARE(options.CheckNesting, false);
    QCOMPARE(options.Language, 1);
    QCOMPARE(options.ConvertToFileType, 2);
    QCOMPARE(stored("MaximumWarnings"), QString("9999"));
    QCOMPARE(stored("LineLength"), QString("20"));
    QCOMPARE(stored("CheckNesting"), QString("0"));
    QCOMPARE(stored("Language"), QString("1"));
    QCOMPARE(stored("ConvertToFileType"), QString("2"));
    QCOMPARE(stored("LogFilename"), QString("/var/tmp/verimot log.txt"));
    QVERIFY2(boxes.boxes.empty(), qPrintable(boxes.captions().join(", ")));
}

// Each check box must be tied to the option its object name says: flipping every one of them
// must flip exactly the matching registry values.
void OptionsDialogTest::everySwitchControlWritesItsOwnOption() {
    TestFolders folders;
    BoxRecorder boxes;
    Options options;
    options.DefaultConfigurationFilenameV25 = QString(writeConfiguration(folders.file("a.cfg"), "P")).toStdString();
    // A copy of the starting values, because OK writes the edited copy back into options.
    const Options before = options;
    CfgStore store;
    OptionsDialog dialog(options, store, QString());
    dialog.show();
    int flipped = 0;
    // Only entries with a matching check box are flipped. Their member variant must hold a bool
    // pointer, or std::get throws.
    for (const validator::OptionEntry& option : validator::optionTable()) {
        auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(option.name));
        if (!box)
            continue;
        QCOMPARE(box->isChecked(), before.*std::get<bool Options::*>(option.member));
        box->click();
        ++flipped;
    }
    // The count guards the mapping: a check box added or removed changes it.
    QCOMPARE(flipped, 34);  // every switch but the four that no dialog shows
    child<QPushButton>(&dialog, "okButton")->click();
    // Every switch is checked, shown or not. The expected stored value is old XOR shown. For
    // example, a shown switch that was false is stored as "1", while a hidden one that was true
    // stays "1".
    for (const validator::OptionEntry& option : validator::optionTable()) {
        if (option.kind != validator::OptionKind::Switch)
            continue;
        const bool shown = dialog.findChild<QCheckBox*>(QString::fromLatin1(option.name)) != nullptr;
        const bool old = before.*std::get<bool Options::*>(option.member);
        QCOMPARE(stored(option.name), QString(shown != old ? "1" : "0"));
    }
}

// No configuration file is set here, so no missing-file notice is involved; any box would come
// from the page change or from Cancel.
void OptionsDialogTest::leavingAPageClampsItsNumbersAndCancelCommitsNothing() {
    TestFolders folders;
    BoxRecorder boxes;
    Options options;
    CfgStore store;
    OptionsDialog dialog(options, store, QString());
    dialog.show();
    auto* tabs = child<QTabWidget>(&dialog, "tabs");
    tabs->setCurrentIndex(OptionsDialog::ValidatorPage);
    child<QLineEdit>(&dialog, "MaximumErrors")->setText("0");
    child<QLineEdit>(&dialog, "LineLength")->setText("1000");
    // Leaving the Validator page clamps its fields in place: 0 rises to 1 and 1000 drops to 999.
    tabs->setCurrentIndex(OptionsDialog::LoggingPage);
    QCOMPARE(child<QLineEdit>(&dialog, "MaximumErrors")->text(), QString("1"));
    QCOMPARE(child<QLineEdit>(&dialog, "LineLength")->text(), QString("999"));

    // Cancel leaves options at the default of 25 and writes nothing to the registry, even though
    // the fields were already clamped.
    child<QPushButton>(&dialog, "cancelButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(options.MaximumErrors, 25);
    QVERIFY(!stored("MaximumErrors"));
    QVERIFY(boxes.boxes.empty());
}

// The default configuration path names a file that does not exist, which makes OK raise a notice
// before anything is committed.
void OptionsDialogTest::aMissingDefaultConfigurationIsQuestionedOnOk() {
    TestFolders folders;
    BoxRecorder boxes;
    Options options;
    const QString missing = folders.file("missing.cfg");
    options.DefaultConfigurationFilenameV25 = QString(missing).toStdString();
    CfgStore store;
    OptionsDialog dialog(options, store, QString());
    dialog.show();
    auto* tabs = child<QTabWidget>(&dialog, "tabs");
    tabs->setCurrentIndex(OptionsDialog::LoggingPage);
    child<QCheckBox>(&dialog, "EnableLogging")->click();

    // OK to the notice: back to the Program page with the path selected, nothing committed.
    boxes.answer(BoxAnswer::Ok);
    child<QPushButton>(&dialog, "okButton")->click();
    QCOMPARE(boxes.captions(), QStringList{"Verimot: Notice"});
    QVERIFY(dialog.isVisible());
    QCOMPARE(tabs->currentIndex(), int(OptionsDialog::ProgramPage));
    QCOMPARE(child<QLineEdit>(&dialog, "DefaultConfigurationFilenameV25")->selectedText(), missing);
    QCOMPARE(options.EnableLogging, false);
    QVERIFY(!stored("EnableLogging"));

    // Cancel to the notice: the options are committed and saved all the same.
    boxes.answer(BoxAnswer::Cancel);
    // The second OK raises the same notice again, which is why two captions are recorded; this
    // time the Cancel answer lets the commit go ahead.
    child<QPushButton>(&dialog, "okButton")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(options.EnableLogging, true);
    QCOMPARE(stored("EnableLogging"), QString("1"));
    QCOMPARE(boxes.captions().size(), 2);
}

// Save runs the same clamp-and-commit path as OK: 70000 becomes 9999 in both options and the
// field. The dialog stays open and reports success in a box.
void OptionsDialogTest::saveCommitsConfirmsAndStaysOpen() {
    TestFolders folders;
    BoxRecorder boxes;
    Options options;
    CfgStore store;
    OptionsDialog dialog(options, store, QString());
    dialog.show();
    child<QLineEdit>(&dialog, "OutputFilename")->setText("/srv/out.txt");
    child<QLineEdit>(&dialog, "MaximumErrors")->setText("70000");
    child<QPushButton>(&dialog, "saveButton")->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(options.OutputFilename, std::string("/srv/out.txt"));
    QCOMPARE(options.MaximumErrors, 9999);
    QCOMPARE(child<QLineEdit>(&dialog, "MaximumErrors")->text(), QString("9999"));
    QCOMPARE(stored("OutputFilename"), QString("/srv/out.txt"));
    QCOMPARE(boxes.captions(), QStringList{"Verimot: Success"});
    QCOMPARE(boxes.last()->text, QString("The options have been successfully saved."));
}

void OptionsDialogTest::aChangedDefaultConfigurationIsOfferedForLoading() {
    TestFolders folders;
    BoxRecorder boxes;
    Options options;
    // Two fixture files with distinct tags. Finding "SECOND" in the store proves that b.cfg was
    // the file loaded.
    options.DefaultConfigurationFilenameV25 = QString(writeConfiguration(folders.file("a.cfg"), "FIRST")).toStdString();
    const QString other = writeConfiguration(folders.file("b.cfg"), "SECOND");

    // Runs once declining and once accepting the offer. A fresh store each pass makes isLoaded
    // reflect only this pass's answer.
    for (const bool load : {false, true}) {
        CfgStore store;
        OptionsDialog dialog(options, store, QString());
        dialog.show();
        child<QLineEdit>(&dialog, "DefaultConfigurationFilenameV25")->setText(other);
        boxes.answer(load ? BoxAnswer::Yes : BoxAnswer::No);
        child<QPushButton>(&dialog, "okButton")->click();
        QCOMPARE(boxes.boxes.front().caption, QString("Verimot: Load HTML Configuration File Now?"));
        QCOMPARE(store.isLoaded(), load);
        QCOMPARE(store.findByName(validator::kTagTable, "SECOND") >= 0, load);
        if (load)
            QCOMPARE(store.pathText(), other);
        // The new path is stored whether or not the file was loaded.
        QCOMPARE(stored("DefaultConfigurationFilenameV25"), other);
        // Clearing the recorded boxes lets front() refer to this pass's question.
        boxes.boxes.clear();
        // OK committed the new path into options, so it is set back to a.cfg; otherwise the next
        // pass would see no change and get no question.
        options.DefaultConfigurationFilenameV25 = QString(folders.file("a.cfg")).toStdString();
    }
}

// selected indexes the filter expected to be preselected; save picks AcceptSave over AcceptOpen in
// the expected mode.
void OptionsDialogTest::browseButtonsUseTheirTitlesAndFilters_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("save");
    const QStringList programs{"Application (*.exe)", "All Files (*)"};
    QTest::newRow("configuration") << "DefaultConfigurationFilenameV25Browse"
                                   << "DefaultConfigurationFilenameV25"
                                   << "Specify Configuration File and Click Open"
                                   << QStringList{"Verimot Config Files (*.cfg)"} << 0 << false;
    QTest::newRow("output") << "OutputFilenameBrowse"
                            << "OutputFilename"
                            << "Specify Output File and Click Save"
                            << QStringList{"Verimot Output Files (*.txt)"} << 0 << true;
    QTest::newRow("viewer") << "ViewerFilenameBrowse"
                            << "ViewerFilename"
                            << "Specify Output Viewer Program and Click Open" << programs << 1 << false;
    QTest::newRow("editor") << "EditorFilenameBrowse"
                            << "EditorFilename"
                            << "Specify Document Editor Program and Click Open" << programs << 1 << false;
    QTest::newRow("log") << "LogFilenameBrowse"
                         << "LogFilename"
                         << "Specify Log File and Click Save"
                         << QStringList{"Text Document (*.txt)", "All Files (*)"} << 0 << true;
}

void OptionsDialogTest::browseButtonsUseTheirTitlesAndFilters() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, title);
    QFETCH(QStringList, filters);
    QFETCH(int, selected);
    QFETCH(bool, save);
    TestFolders folders;
    BoxRecorder boxes;
    // An existing file with a name that fits every filter.
    const QString chosen = folders.file("chosen.txt");
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    Options options;
    CfgStore store;
    OptionsDialog dialog(options, store, QString());
    dialog.show();
    // The field and button are looked up from the row's names, so each data row checks one browse
    // button against its own line edit.
    auto* edit = dialog.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    SeenFileDialog seen;
    // The chooser is answered with an existing file, and seen records how the dialog was set up
    // when it appeared.
    answerFileDialog(chosen, &seen);
    dialog.findChild<QPushButton*>(button)->click();
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.filters, filters);
    QCOMPARE(seen.selectedFilter, filters[selected]);
    QCOMPARE(seen.mode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(edit->text(), chosen);

    // Cancelling the chooser leaves the field alone.
    answerFileDialog(QString(), &seen);
    dialog.findChild<QPushButton*>(button)->click();
    QCOMPARE(edit->text(), chosen);
}

// The help opener is swapped for a recorder whose return value, controlled by opens, decides
// whether opening succeeds.
void OptionsDialogTest::helpOpensThePageOfTheShownTab() {
    TestFolders folders;
    BoxRecorder boxes;
    QList<QUrl> opened;
    bool opens = true;
    const auto previousOpener = validator::dialogs::setHelpOpener([&](const QUrl& url) {
        opened << url;
        return opens;
    });
    Options options;
    CfgStore store;
    OptionsDialog dialog(options, store, QString());
    dialog.show();
    auto* tabs = child<QTabWidget>(&dialog, "tabs");
    // Tab indexes 0 to 2 map in order to these pages, and each page must exist on disk under the
    // English help folder.
    const char* pages[] = {"program-options.html", "validator-options.html", "logging-options.html"};
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        child<QPushButton>(&dialog, "helpButton")->click();
        QCOMPARE(opened.size(), page + 1);
        QVERIFY(opened.last().isLocalFile());
        QVERIFY(opened.last().toLocalFile().endsWith(QString("/aide/tramellehtml/en/") + pages[page]));
        QVERIFY(QFile::exists(opened.last().toLocalFile()));
    }
    QVERIFY(boxes.boxes.empty());

    // The help follows the language option, and a page that cannot be shown is reported.
    options.Language = 1;
    // A failed open must produce the error box naming the file; a second dialog is built from the
    // changed options.
    opens = false;
    OptionsDialog french(options, store, QString());
    french.show();
    child<QPushButton>(&french, "helpButton")->click();
    QCOMPARE(opened.size(), 4);
    QVERIFY(opened.last().toLocalFile().endsWith("/aide/tramellehtml/fr/program-options.html"));
    QCOMPARE(boxes.captions(), QStringList{"Verimot: Cannot Display Help"});
    QCOMPARE(boxes.last()->text,
             QString("There was an error opening the help file \"%1\". Help cannot be displayed.")
                 .arg(opened.last().toLocalFile()));
    // Restores the earlier opener so later code does not call this recorder after its captured
    // locals are gone.
    validator::dialogs::setHelpOpener(previousOpener);
}

// The environment claims another instance is running. runOptionsDialog must still return true,
// bring that instance forward, show one box and never open the dialog.
void OptionsDialogTest::anotherInstanceIsBroughtForwardInstead() {
    TestFolders folders;
    BoxRecorder boxes;
    Options options;
    CfgStore store;
    bool broughtForward = false;
    bool dialogOpened = false;
    QObject scope;
    // Any modal dialog that does appear is rejected at once, so a failing run cannot block the
    // test.
    whenModalOpens<QDialog>(&scope, [&](QDialog* dialog) {
        dialogOpened = true;
        dialog->reject();
    });
    validator::dialogs::DialogEnvironment environment;
    environment.anotherInstanceRunning = [] { return true; };
    environment.bringOtherInstanceForward = [&] { broughtForward = true; };
    QVERIFY(validator::dialogs::runOptionsDialog(options, store, environment));
    QVERIFY(broughtForward);
    QCOMPARE(boxes.captions(), QStringList{"Verimot: Instance Already Running"});
    // The wait lets any queued modal open before the final check.
    QTest::qWait(50);
    QVERIFY(!dialogOpened);
}

// tramellehtml reaches the dialogs through its widget module: both must be there under the names
// the program looks up.
void OptionsDialogTest::theProgramsWidgetModuleRunsBothDialogs() {
    // TRAMELLEHTML_GUI_MODULE supplies the module path at build time; load failure reports the
    // loader's own error text.
    QLibrary module(QStringLiteral(TRAMELLEHTML_GUI_MODULE));
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    // resolve returns null when a symbol is not exported under exactly that name.
    QVERIFY(module.resolve("tramellehtml_gui_options_dialog"));
    QVERIFY(module.resolve("tramellehtml_gui_configuration_editor"));
}

// QTEST_MAIN supplies main, and the moc include is needed because a Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(OptionsDialogTest)
#include "dialogs_options_test.moc"
