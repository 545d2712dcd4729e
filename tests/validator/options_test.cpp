// The validator's options against a real registry folder: what a start reads, copies and writes,
// what it refuses, and the boxes it shows.
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>


#include "tests/support/filesizelimit.h"
#include "platform/atomicfile.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "validator/core/options.h"

using platform::Hive;
using platform::Registry;
using validator::Options;

namespace {

// The current-user key where a start reads every option and writes any that are missing, plus the
// ExternalCapability and Version markers; user() and setUser() read and write values under it.
const QString kUserKey = "software\\Vaudrel\\Tramelle\\VerificationHTML";
// The machine-wide key a start copies an option from when the user key lacks it. An option the
// user key already holds is never taken from here.
const QString kFallbackKey = "SOFTWARE\\Quelbrin\\Verimot";

// Each test runs against its own temporary registry folder, named through TRAMELLE_REGISTRY, and
// keeps every box shown in order, so a test can count the boxes and compare their kind, caption
// and text.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry lives inside this folder, so the test stops here if the folder could not be
        // made.
        ASSERT_TRUE(dir.isValid());
        useRegistryFolder(dir.path());
        platform::setBoxPolicy({.frenchButtons = false, .printWhenNoScreen = true});
        // The observer captures this, so TearDown must clear it before the fixture and its vector
        // go away.
        platform::setBoxObserver([this](const platform::ShownBox& box) { boxes.push_back(box); });
    }
    void TearDown() override {
        platform::setBoxObserver(nullptr);
        qunsetenv("TRAMELLE_REGISTRY");
    }
    // The variable is read again by later registry calls, so a test can switch to another folder
    // partway through, as the per-case loops and unusableFolder() do.
    static void useRegistryFolder(const QString& folder) { qputenv("TRAMELLE_REGISTRY", folder.toUtf8()); }

    static std::optional<QString> user(const QString& name) {
        return Registry::read(Hive::CurrentUser, kUserKey, name);
    }
    // ASSERT inside a helper only returns from the helper; a failed write marks the test failed,
    // but the test body goes on.
    static void setUser(const QString& name, const QString& value) {
        ASSERT_TRUE(Registry::write(Hive::CurrentUser, kUserKey, name, value));
    }
    // A user key that already holds every option, as after an earlier start.
    static void fillUserKey() {
        Options defaults;
        QByteArray hive = "[" + kUserKey.toUtf8() + "]\n";
        for (const auto& option : validator::optionTable())
            hive +=
                QByteArray(option.name) + "=" + QByteArray::fromStdString(validator::optionValueText(defaults, option)) + "\n";
        hive += "ExternalCapability=2\nVersion=2.55\n";
        // The whole current-user hive file is replaced, so anything set earlier is lost; setUser()
        // calls must come after this.
        ASSERT_TRUE(platform::writeFileAtomically(Registry::hiveFile(Hive::CurrentUser), hive));
    }
    // A registry folder where nothing can be created: its path goes through a plain file.
    QString unusableFolder() {
        const QString file = dir.filePath("plain-file");
        // A path that runs through a plain file cannot become a folder, so every attempt to create
        // or write the registry there fails.
        EXPECT_TRUE(platform::writeFileAtomically(file, "x"));
        return file + "/registry";
    }

    QTemporaryDir dir;
    std::vector<platform::ShownBox> boxes;
};

TEST_F(OptionsTest, AFreshUserGetsEveryDefaultWrittenAndTheMarkers) {
    ASSERT_TRUE(Registry::write(Hive::LocalMachine, platform::kValidatorAppPathsKey, "",
                                "/home/ana/.config/tramelle/syntaxe/tramellehtml"));
    Options options;
    EXPECT_TRUE(options.load());
    EXPECT_TRUE(boxes.empty());

    const QStringList names = Registry::valueNames(Hive::CurrentUser, kUserKey);
    // The two extra names are the ExternalCapability and Version markers.
    EXPECT_EQ(names.size(), qsizetype(validator::optionTable().size()) + 2);
    for (const auto& option : validator::optionTable())
        EXPECT_EQ(user(option.name), QString::fromStdString(validator::optionValueText(options, option))) << option.name;

    // Paths follow the recorded program's folder: ".../syntaxe/tramellehtml" gives ".../syntaxe/",
    // so the configuration becomes ".../syntaxe/tramellehtml25.cfg" and the output and log files
    // sit beside it.
    const std::vector<std::pair<QString, QString>> expected = {
        {"CheckNesting", "1"},
        {"AllowSpaces2", "0"},
        {"GiveDroppedFilesToValidator", "1"},
        {"MaximumErrors", "25"},
        {"LineLength", "55"},
        {"Language", "0"},
        {"DefaultDragAndDropTool", "2"},
        {"VALExtension", "val"},
        {"DefaultConfigurationFilenameV25", "/home/ana/.config/tramelle/syntaxe/tramellehtml25.cfg"},
        {"OutputFilename", "/home/ana/.config/tramelle/syntaxe/output.txt"},
        {"LogFilename", "/home/ana/.config/tramelle/syntaxe/log.txt"},
        {"ViewerFilename", "notepad.exe"},
        {"LastOpenedHTMLFilename", ""},
        {"DefaultTimeFormat", "hh':'mm':'ss tt"},
        {"DefaultDateFormat", "ddd',' MMM dd yyyy"},
        {"ExternalCapability", "2"},
        {"Version", "2.55"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(user(name), value) << name.toStdString();
    EXPECT_TRUE(options.CheckNesting);
    EXPECT_FALSE(options.AllowSpaces2);
    EXPECT_EQ(options.MaximumWarnings, 25);
    EXPECT_EQ(options.LogFilename, "/home/ana/.config/tramelle/syntaxe/log.txt");
}

TEST_F(OptionsTest, InstallationFolderIsTheFolderPartOfTheRecordedProgram) {
    struct Case {
        std::optional<QString> recorded;
        QString configuration;
    };
    // The folder is the recorded path up to and including its last separator, either "/" or "\\".
    // With no record, or a bare name such as "tramellehtml", the folder is empty and the
    // configuration path stays relative.
    const Case cases[] = {
        {std::nullopt, "tramellehtml25.cfg"},
        {"tramellehtml", "tramellehtml25.cfg"},
        {"/opt/t r/syntaxe/tramellehtml", "/opt/t r/syntaxe/tramellehtml25.cfg"},
        {"C:\\Program Files\\Tramelle\\syntaxe\\tramellehtml.exe",
         "C:\\Program Files\\Tramelle\\syntaxe\\tramellehtml25.cfg"},
    };
    for (const Case& c : cases) {
        // A fresh registry for each case, so one case's App Paths entry cannot reach the next.
        QTemporaryDir fresh;
        useRegistryFolder(fresh.path());
        if (c.recorded) {
            ASSERT_TRUE(
                Registry::write(Hive::LocalMachine, platform::kValidatorAppPathsKey, "", *c.recorded));
        }
        // installationFolder() already ends with its separator, so appending a file name gives a
        // full path.
        EXPECT_EQ(QString::fromStdString(validator::installationFolder() + "tramellehtml25.cfg"), c.configuration);
        Options options;
        ASSERT_TRUE(options.load());
        EXPECT_EQ(QString::fromStdString(options.DefaultConfigurationFilenameV25), c.configuration);
        EXPECT_EQ(user("DefaultConfigurationFilenameV25"), c.configuration);
    }
}

TEST_F(OptionsTest, TheFirstStartOfTheSuiteFindsTheSeededValidatorFolder) {
    QTemporaryDir home;
    qputenv("TRAMELLE_HOME", home.path().toUtf8());
    ASSERT_TRUE(platform::seedProgramFolder());
    // The variable is unset before the start, so the folder found must come from what seeding left
    // behind.
    qunsetenv("TRAMELLE_HOME");
    Options options;
    ASSERT_TRUE(options.load());
    EXPECT_EQ(QString::fromStdString(options.DefaultConfigurationFilenameV25),
              QDir(home.path()).filePath("syntaxe/tramellehtml25.cfg"));
}

TEST_F(OptionsTest, StoredValuesAreReadAndUnacceptableOnesRefused) {
    struct Case {
        const char* name;
        QString stored;
        QString inForce;  // the value in memory, as it would be saved
    };
    // Language outside 0 and 1 falls back to 0. Any nonzero boolean, even -3, reads as 1. Numbers
    // are trimmed, and text, empty or overflowing numbers fall back to 25. Each string has a
    // length cap: VALExtension keeps 10 characters but refuses 11, the time format keeps 62 but
    // refuses 63, and a 255-character editor path is refused. An empty VALExtension is accepted as
    // is.
    const Case cases[] = {
        {"Language", "1", "1"},
        {"Language", "2", "0"},
        {"Language", "-1", "0"},
        {"CheckNesting", "0", "0"},
        {"AllowSpaces2", "7", "1"},
        {"AllowSpaces2", "-3", "1"},
        {"MaximumErrors", " 40 ", "40"},
        {"MaximumErrors", "0", "0"},
        {"MaximumErrors", "many", "25"},
        {"MaximumErrors", "", "25"},
        {"MaximumErrors", "99999999999", "25"},
        {"VALExtension", "abcdefghij", "abcdefghij"},
        {"VALExtension", "abcdefghijk", "val"},
        {"VALExtension", "abcdefghijkl", "val"},
        {"VALExtension", "", ""},
        {"DefaultTimeFormat", QString(62, 'h'), QString(62, 'h')},
        {"DefaultTimeFormat", QString(63, 'h'), "hh':'mm':'ss tt"},
        {"EditorFilename", "/usr/bin/éditeur à espaces", "/usr/bin/éditeur à espaces"},
        {"EditorFilename", QString(255, 'e'), "notepad.exe"},
    };
    for (const Case& c : cases) {
        // The key is rebuilt for each case, so one case's stored value cannot linger into the
        // next.
        fillUserKey();
        setUser(c.name, c.stored);
        Options options;
        EXPECT_TRUE(options.load());
        const auto& table = validator::optionTable();
        // The table entry supplies the in-force value in the same text form that a save would
        // write.
        const auto option = std::find_if(table.begin(), table.end(), [&](const validator::OptionEntry& s) {
            return QString(s.name) == c.name;
        });
        ASSERT_NE(option, table.end());
        EXPECT_EQ(QString::fromStdString(validator::optionValueText(options, *option)), c.inForce)
            << c.name << " = " << c.stored.toStdString();
        // What the user stored is left as it was, even when refused.
        EXPECT_EQ(user(c.name), c.stored) << c.name;
    }
    // Refused values fall back silently; none of them shows a box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(OptionsTest, AValueMissingForTheUserIsCopiedFromTheMachineWideKey) {
    fillUserKey();
    ASSERT_TRUE(Registry::remove(Hive::CurrentUser, kUserKey, "MaximumErrors"));
    ASSERT_TRUE(Registry::remove(Hive::CurrentUser, kUserKey, "LogFilename"));
    ASSERT_TRUE(Registry::write(Hive::LocalMachine, kFallbackKey, "MaximumErrors", "50"));
    ASSERT_TRUE(Registry::write(Hive::LocalMachine, kFallbackKey, "LogFilename", "/var/log/verif.txt"));
    // MaximumWarnings also exists in the filled user key, so this machine value must be ignored.
    ASSERT_TRUE(Registry::write(Hive::LocalMachine, kFallbackKey, "MaximumWarnings", "70"));

    Options options;
    EXPECT_TRUE(options.load());
    EXPECT_EQ(options.MaximumErrors, 50);
    EXPECT_EQ(user("MaximumErrors"), "50");
    EXPECT_EQ(options.LogFilename, "/var/log/verif.txt");
    EXPECT_EQ(user("LogFilename"), "/var/log/verif.txt");
    // The user's own value wins over the machine's.
    EXPECT_EQ(options.MaximumWarnings, 25);
    EXPECT_EQ(user("MaximumWarnings"), "25");
}

// Whatever is stored in the markers, a start overwrites them with its own values.
TEST_F(OptionsTest, TheMarkersAreRewrittenAtEveryStart) {
    fillUserKey();
    setUser("ExternalCapability", "0");
    setUser("Version", "1.0");
    Options options;
    EXPECT_TRUE(options.load());
    EXPECT_EQ(user("ExternalCapability"), "2");
    EXPECT_EQ(user("Version"), "2.55");
}

TEST_F(OptionsTest, AnUnwritableRegistryGivesOneBoxAndTheDefaults) {
    useRegistryFolder(unusableFolder());
    Options options;
    // Preset so the check below shows that a failed start still resets this option to its default.
    options.MaximumErrors = 3;
    EXPECT_FALSE(options.load());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, platform::BoxKind::Error);
    EXPECT_EQ(boxes[0].caption, "Verimot: Error Reading And/Or Writing Options to Registry");
    EXPECT_EQ(boxes[0].text,
              "An error occurred reading the program and/or validator options from the registry and/or "
              "writing new, "
              "default values to the registry. Default options may be used.");
    EXPECT_EQ(options.MaximumErrors, 25);
    // With the registry unreadable there is no recorded program, so the configuration name stays
    // bare.
    EXPECT_EQ(options.DefaultConfigurationFilenameV25, "tramellehtml25.cfg");
}


TEST_F(OptionsTest, ValuesReadAreKeptWhenTheDefaultsCannotBeWritten) {
    fillUserKey();
    setUser("MaximumErrors", "40");
    {
        // With a complete key nothing has to be written, so the start succeeds even under the
        // limit.
        FileSizeLimit full(512);
        Options complete;
        EXPECT_TRUE(complete.load());  // nothing needed writing
        EXPECT_EQ(complete.MaximumErrors, 40);
    }
    EXPECT_TRUE(boxes.empty());

    ASSERT_TRUE(platform::writeFileAtomically(Registry::hiveFile(Hive::CurrentUser),
                                              "[" + kUserKey.toUtf8() + "]\nMaximumErrors=40\nLanguage=1\n"));
    Options partial;
    {
        FileSizeLimit full(512);
        EXPECT_FALSE(partial.load());
    }
    EXPECT_EQ(boxes.size(), 1u);
    // Values already read survive the failure: 40 is kept, and Language=1 makes french() true.
    // Missing options take their defaults in memory only; nothing is stored for them.
    EXPECT_EQ(partial.MaximumErrors, 40);
    EXPECT_TRUE(partial.french());
    EXPECT_EQ(partial.MaximumWarnings, 25);
    EXPECT_EQ(user("MaximumWarnings"), std::nullopt);
}

TEST_F(OptionsTest, SavedOptionsComeBackAtTheNextStart) {
    Options saved;
    saved.StrictComments = false;
    saved.GiveDroppedFilesToTool = true;
    saved.MaximumErrors = 9999;
    saved.Language = 1;
    saved.LineLength = 20;
    saved.VALExtension = "res";
    saved.LastOpenedHTMLFilename = "/home/ana/mes pages/été.htm";
    saved.DefaultDateFormat = "";
    // Only a save that asks for ConfirmSuccess shows the information box checked below.
    ASSERT_TRUE(saved.save(Options::Confirmation::ConfirmSuccess));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, platform::BoxKind::Information);
    EXPECT_EQ(boxes[0].caption, "Verimot: Success");
    EXPECT_EQ(boxes[0].text, "The options have been successfully saved.");
    // Saving leaves the markers to the start-up.
    EXPECT_EQ(user("Version"), std::nullopt);
    EXPECT_EQ(user("ExternalCapability"), std::nullopt);
    EXPECT_EQ(user("StrictComments"), "0");

    Options loaded;
    // Preset to the opposite of the saved value, so the comparison proves that load overwrote it.
    loaded.StrictComments = true;
    ASSERT_TRUE(loaded.load());
    for (const auto& option : validator::optionTable())
        EXPECT_EQ(validator::optionValueText(loaded, option), validator::optionValueText(saved, option))
            << option.name;
    EXPECT_TRUE(loaded.french());

    // Cleared so the next check sees only the boxes from the second save, which uses the default
    // confirmation.
    boxes.clear();
    ASSERT_TRUE(loaded.save());
    EXPECT_TRUE(boxes.empty());  // a save the user did not ask for is silent
}

TEST_F(OptionsTest, AFailedSaveSaysSo) {
    useRegistryFolder(unusableFolder());
    Options options;
    // Even when success confirmation was asked for, a failed save shows only the error box.
    EXPECT_FALSE(options.save(Options::Confirmation::ConfirmSuccess));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, platform::BoxKind::Error);
    EXPECT_EQ(boxes[0].caption, "Verimot: Error Saving Options to Registry");
    EXPECT_EQ(boxes[0].text,
              "An error occurred saving the program and/or validator options to the registry.");
}

}  // namespace
