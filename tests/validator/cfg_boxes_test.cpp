// Loading and saving as the user sees them: every box, in order, answered through the box layer's
// seam, with real files.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "cfg_testfiles.h"
#include "platform/messagebox.h"
#include "validator/core/cfgboxes.h"

using namespace validator;
using platform::BoxAnswer;
using platform::BoxKind;

namespace {

// Each test gets its own temporary folder, a fresh store and a record of every box shown, in the
// order shown. SetUp installs the box policy and the observer, and TearDown removes both, so no
// test sees another's settings.
class CfgBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but gtest still runs TearDown, so the observer
        // is cleared either way.
        ASSERT_TRUE(dir.isValid());
        // The validator's boxes: a box nobody answers through the seam takes the safe answer.
        platform::setBoxPolicy({.frenchButtons = false, .printWhenNoScreen = true});
        // The observer captures this, which is why TearDown must set it back to nullptr: a box
        // shown after the fixture is gone would otherwise push into a destroyed vector.
        platform::setBoxObserver([this](const platform::ShownBox& box) { boxes.push_back(box); });
    }
    void TearDown() override {
        platform::setBoxObserver(nullptr);
        platform::setBoxPolicy({});
    }

    // A failed write is only a non-fatal expectation, and the path is still returned, so the test
    // goes on and fails later at the load instead.
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(cfgtest::writeFile(path, bytes));
        return path;
    }
    // Turns the recorded boxes into their captions, in the order shown, so a whole sequence of
    // boxes can be checked with one comparison against a Captions list.
    std::vector<QString> captions() const {
        std::vector<QString> out;
        for (const auto& b : boxes) out.push_back(b.caption);
        return out;
    }
    // The store after a refused load: the builtin counts (2 tags, 23 values, 2 categories), with
    // isLoaded false to tell it apart from a file that happens to hold the same counts.
    static bool holdsOnlyBuiltins(const CfgStore& store) {
        return store.count(kTagTable) == 2 && store.count(kValueTable) == 23 &&
               store.count(kCategoryTable) == 2 && !store.isLoaded();
    }

    QTemporaryDir dir;
    std::vector<platform::ShownBox> boxes;
    CfgStore store;
};

using Captions = std::vector<QString>;

}  // namespace

// The same file is loaded twice. A load chosenByUser shows exactly one Success box, while a load
// forCheck shows none but still records the path.
TEST_F(CfgBoxes, AnExplicitLoadSaysSoAndTheLoadForACheckIsSilent) {
    const QString path = file("good.cfg", cfgtest::format2File().bytes());
    EXPECT_TRUE(loadConfigurationWithBoxes(store, ConfigLoadRequest::chosenByUser(path)));
    EXPECT_EQ(captions(), Captions{"Verimot: Success"});
    EXPECT_EQ(boxes[0].text, "The HTML Configuration has been successfully loaded.");
    boxes.clear();
    EXPECT_TRUE(loadConfigurationWithBoxes(store, ConfigLoadRequest::forCheck(path)));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(store.pathText(), path);
}

// The bytes are the words 3, 1, 1, a header whose first word, the format, is 3, which the store
// refuses. The box is of the Error kind, quotes the path, and the store keeps its builtins.
TEST_F(CfgBoxes, ACorruptFileIsReportedAndLeavesTheBuiltins) {
    const QString path = file("three.cfg", cfgtest::Bytes().i32(3).i32(1).i32(1).bytes());
    EXPECT_FALSE(loadConfigurationWithBoxes(store, ConfigLoadRequest::chosenByUser(path)));
    ASSERT_EQ(captions(), Captions{"Verimot: Corrupt HTML Configuration File"});
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].text,
              "The HTML Configuration file \"" + path +
                  "\" contains corrupt data, is not a configuration file, or is for a different "
                  "version of Verimot. No configuration could be loaded.");
    EXPECT_TRUE(holdsOnlyBuiltins(store));
}

// The first load, chosen by the user, shows only the error box. The second, a load forCheck with
// hooks, adds a Yes/No question, which nothing answers, so the policy's answer applies. Because
// the folder hook never runs, asked stays false.
TEST_F(CfgBoxes, AMissingFileOffersTheRepairOnlyWhenAllowed) {
    const QString missing = dir.filePath("missing.cfg");
    EXPECT_FALSE(loadConfigurationWithBoxes(store, ConfigLoadRequest::chosenByUser(missing)));
    ASSERT_EQ(captions(), Captions{"Verimot: Error Opening HTML Configuration"});
    EXPECT_EQ(boxes[0].text, "There was an error opening the HTML Configuration file \"" + missing +
                                 "\". The configuration could not be loaded.");
    EXPECT_TRUE(holdsOnlyBuiltins(store));

    boxes.clear();
    bool asked = false;
    // The first hook gives the folder to look in, with a trailing slash. The second, nullptr here,
    // is never reached because the question is not answered Yes.
    ConfigRepairHooks hooks{[&] {
                                asked = true;
                                return dir.path() + "/";
                            },
                            nullptr};
    EXPECT_FALSE(loadConfigurationWithBoxes(store, ConfigLoadRequest::forCheck(missing),
                                            hooks));  // the question is answered No
    EXPECT_EQ(captions(),
              (Captions{"Verimot: Error Opening HTML Configuration", "Verimot: Try to Correct Problem?"}));
    EXPECT_EQ(boxes[1].buttons, platform::BoxButtons::YesNo);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(holdsOnlyBuiltins(store));
}

// The requested file under moved/ does not exist. After the Yes, the repair loads
// tramellehtml25.cfg from the folder the first hook gives, and hands that path and output.txt in
// the same folder to the second hook. The store then holds that file, which is format 1 here.
TEST_F(CfgBoxes, TheRepairLoadsTheDefaultFileOfTheInstallationFolderAndStoresItsPaths) {
    const QString installed = file("tramellehtml25.cfg", cfgtest::format1File().bytes());
    QString storedCfg, storedOutput;
    ConfigRepairHooks hooks{[&] { return dir.path() + "/"; },
                            [&](const QString& cfg, const QString& output) {
                                storedCfg = cfg;
                                storedOutput = output;
                                return true;
                            }};
    // Queued answers are used in the order the boxes appear: Ok for the error box, then Yes for
    // the question.
    platform::answerNextBox(BoxAnswer::Ok);
    platform::answerNextBox(BoxAnswer::Yes);
    EXPECT_TRUE(loadConfigurationWithBoxes(
        store, ConfigLoadRequest::forCheck(dir.filePath("moved/tramellehtml25.cfg")), hooks));
    EXPECT_EQ(captions(), (Captions{"Verimot: Error Opening HTML Configuration",
                                    "Verimot: Try to Correct Problem?", "Verimot: Success"}));
    EXPECT_TRUE(boxes[2].text.startsWith("The problem appears to have been fixed."));
    EXPECT_EQ(storedCfg, installed);
    EXPECT_EQ(storedOutput, dir.filePath("output.txt"));
    EXPECT_EQ(store.pathText(), installed);
    EXPECT_EQ(store.formatVersion(), 1);
}

// The folder holds no tramellehtml25.cfg, so the repair's own load fails. Its error box names that
// default path and is followed by Could Not Correct Problem, with no second question, and the hook
// that stores paths never runs.
TEST_F(CfgBoxes, ARepairThatFindsNothingIsReportedWithoutASecondOffer) {
    bool stored = false;
    ConfigRepairHooks hooks{[&] { return dir.path() + "/"; },
                            [&](const QString&, const QString&) { return stored = true; }};
    platform::answerNextBox(BoxAnswer::Ok);
    platform::answerNextBox(BoxAnswer::Yes);
    EXPECT_FALSE(
        loadConfigurationWithBoxes(store, ConfigLoadRequest::forCheck(dir.filePath("gone.cfg")), hooks));
    EXPECT_EQ(captions(),
              (Captions{"Verimot: Error Opening HTML Configuration", "Verimot: Try to Correct Problem?",
                        "Verimot: Error Opening HTML Configuration", "Verimot: Could Not Correct Problem"}));
    EXPECT_TRUE(boxes[2].text.contains(dir.filePath("tramellehtml25.cfg")));
    EXPECT_FALSE(stored);
    EXPECT_TRUE(holdsOnlyBuiltins(store));
}

// With a start folder given, the relative name rel.cfg is looked up inside dir, and the load
// succeeds silently with format2File's three tags.
TEST_F(CfgBoxes, ARelativePathIsTakenFromTheStartFolder) {
    file("rel.cfg", cfgtest::format2File().bytes());
    EXPECT_TRUE(loadConfigurationWithBoxes(store, ConfigLoadRequest::forCheck("rel.cfg", dir.path())));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(store.count(kTagTable), 3);
}

// Three saves of one format-1 store. The first question is left to the policy answer, so the file
// stays format 1, and the third argument, true, adds the Success box. The second save answers Yes
// and passes false, so only the question shows. The third save finds format 2 and asks nothing.
TEST_F(CfgBoxes, SavingAFormat1ConfigurationAsksAboutTheNewFormat) {
    const QString path = file("old.cfg", cfgtest::format1File().bytes());
    ASSERT_TRUE(loadConfigurationWithBoxes(store, ConfigLoadRequest::forCheck(path)));
    EXPECT_TRUE(saveConfigurationWithBoxes(store, path, true));  // No: stays format 1
    EXPECT_EQ(captions(), (Captions{"Verimot: Update HTML Configuration File Format?", "Verimot: Success"}));
    EXPECT_EQ(boxes[1].text, "The HTML Configuration has been successfully saved.");
    // The first four bytes are the format word, so they show which format the save chose.
    EXPECT_EQ(cfgtest::readFile(path).left(4), cfgtest::Bytes().i32(1).bytes());

    boxes.clear();
    platform::answerNextBox(BoxAnswer::Yes);
    EXPECT_TRUE(saveConfigurationWithBoxes(store, path, false));
    EXPECT_EQ(captions(), Captions{"Verimot: Update HTML Configuration File Format?"});
    EXPECT_EQ(cfgtest::readFile(path).left(4), cfgtest::Bytes().i32(2).bytes());

    boxes.clear();
    EXPECT_TRUE(saveConfigurationWithBoxes(store, path, false));  // format 2 now: no question
    EXPECT_TRUE(boxes.empty());
}

// The target is the folder itself, which cannot be replaced by a file, so the save fails with the
// open-error box and its could-not-be-saved wording.
TEST_F(CfgBoxes, ASaveThatCannotWriteSaysSo) {
    store.resetToBuiltins();
    EXPECT_FALSE(saveConfigurationWithBoxes(store, dir.path(), true));
    ASSERT_EQ(captions(), Captions{"Verimot: Error Opening HTML Configuration"});
    EXPECT_EQ(boxes[0].text, "There was an error opening the HTML Configuration file \"" + dir.path() +
                                 "\". The HTML Configuration could not be saved.");
}

// Saving to "mine" appends .cfg. Because that differs from the default path, Ok clears the Success
// box and Yes accepts the offer, so makeDefault receives the saved path. Saving onto the default
// path itself makes no offer. A name that already has an extension keeps it, while a dot in a
// folder name ("dir.d") does not count as one.
TEST_F(CfgBoxes, SaveAsAddsTheExtensionAndOffersToMakeItTheDefault) {
    store.resetToBuiltins();
    QString madeDefault;
    auto makeDefault = [&](const QString& p) { madeDefault = p; };
    platform::answerNextBox(BoxAnswer::Ok);
    platform::answerNextBox(BoxAnswer::Yes);
    const QString saved =
        saveConfigurationAsWithBoxes(store, dir.filePath("mine"), dir.filePath("default.cfg"), makeDefault);
    EXPECT_EQ(saved, dir.filePath("mine.cfg"));
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(captions(), (Captions{"Verimot: Success", "Verimot: Change Default HTML Configuration File?"}));
    EXPECT_EQ(madeDefault, saved);

    boxes.clear();
    EXPECT_EQ(saveConfigurationAsWithBoxes(store, dir.filePath("default.cfg"), dir.filePath("default.cfg"),
                                           makeDefault),
              dir.filePath("default.cfg"));
    EXPECT_EQ(captions(), Captions{"Verimot: Success"});
    EXPECT_EQ(withConfigurationExtension("a.txt"), "a.txt");
    EXPECT_EQ(withConfigurationExtension("dir.d/name"), "dir.d/name.cfg");
}

// One entity named "lost" with the undefined category is added. The first clean asks, takes the
// policy answer and does nothing, so 5 entities remain and it returns false. The second is
// answered Yes and reports one entity deleted. A failed report gives a fixed sentence in place of
// the counts.
TEST_F(CfgBoxes, CleanAsksFirstAndReportsTheCounts) {
    store.resetToBuiltins();
    EntryTemplate t;
    t.name = "lost";
    t.category = kCategoryUndefined;
    store.addEntry(kEntityTable, t);
    EXPECT_FALSE(cleanConfigurationWithBoxes(store));
    EXPECT_EQ(store.count(kEntityTable), 5);
    platform::answerNextBox(BoxAnswer::Yes);
    EXPECT_TRUE(cleanConfigurationWithBoxes(store));
    EXPECT_EQ(captions(), (Captions{"Verimot: Clean Configuration?", "Verimot: Clean Configuration?",
                                    "Verimot: Cleaning Results"}));
    EXPECT_EQ(
        boxes[2].text,
        "0 tag names deleted, 0 attributes deleted, 0 attribute values deleted, and 1 entities deleted.");
    CleanReport failedReport;
    failedReport.failed = true;
    EXPECT_EQ(cleanReportText(failedReport), "A serious error has occurred and the cleaning has failed.");
}

// newerVersionBox(1) gives the French caption and text, while 0 and 2 both give the English
// caption.
TEST(CfgBoxTexts, TextsForTheOtherBoxes) {
    EXPECT_EQ(limitReachedBox().text, "There is a limit of 999 entries.");
    EXPECT_EQ(limitReachedBox().caption, "Verimot: Limit Reached");
    EXPECT_EQ(newerVersionBox(1).caption, "Verimot : mise à jour du fichier éxecutable nécessaire");
    EXPECT_TRUE(newerVersionBox(1).text.startsWith("Le fichier de configuration HTML"));
    EXPECT_EQ(newerVersionBox(2).caption, "Verimot: Need To Update Executable");
    EXPECT_EQ(newerVersionBox(0).caption, "Verimot: Need To Update Executable");
}
