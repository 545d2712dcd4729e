/*
 * Tests the registry layer, which keeps each hive as an INI-style text file in a folder named by
 * an environment variable, and a separate plain reader of one key. SetUp points that variable at
 * the test's own temporary folder and TearDown clears it, so hive files never carry over between
 * tests. The tests cover the written file form, lookups that ignore case, concurrent writers, and
 * batched edits that stay in memory until commit. They also check that the plain reader and
 * Registry::read agree on the same bytes.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

#include "platform/atomicfile.h"
#include "platform/registry.h"
#include "platform/registryread.h"

using platform::Hive;
using platform::Registry;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("TRAMELLE_REGISTRY", dir.path().toUtf8()); }
    void TearDown() override { qunsetenv("TRAMELLE_REGISTRY"); }
    // Raw bytes of a hive's file, for byte-exact checks of the written form.
    QByteArray hive(Hive h) {
        QByteArray bytes;
        platform::readWholeFile(Registry::hiveFile(h), &bytes);
        return bytes;
    }
    QTemporaryDir dir;
};

TEST_F(RegistryTest, ValuesAreWrittenInTheDocumentedFileForm) {
    ASSERT_TRUE(Registry::write(Hive::CurrentUser, "software\\Vaudrel\\Tramelle\\VerificationHTML\\", "Language", "1"));
    ASSERT_TRUE(Registry::write(Hive::ClassesRoot, "\\htmlfile\\shell\\Editer avec Tramelle", "", "Editer avec Tramelle"));
    // Leading and trailing backslashes of the key are dropped from the section name, and an empty
    // value name is written as @.
    EXPECT_EQ(hive(Hive::CurrentUser), QByteArray("[software\\Vaudrel\\Tramelle\\VerificationHTML]\nLanguage=1\n"));
    EXPECT_EQ(hive(Hive::ClassesRoot), QByteArray("[htmlfile\\shell\\Editer avec Tramelle]\n@=Editer avec Tramelle\n"));
    // Each hive's file is named after the hive, inside the folder the environment variable gives.
    EXPECT_TRUE(dir.filePath("HKEY_CURRENT_USER.ini") == Registry::hiveFile(Hive::CurrentUser));
}

TEST_F(RegistryTest, KeysAndNamesIgnoreCaseAndValuesKeepTheirText) {
    ASSERT_TRUE(platform::writeFileAtomically(Registry::hiveFile(Hive::LocalMachine),
                                              "[SOFTWARE\\Quelbrin\\Verimot]\r\nMaximumErrors=50\r\nQuoted=\"a b\" \r\n"));
    EXPECT_EQ(Registry::read(Hive::LocalMachine, "software\\quelbrin\\verimot", "maximumerrors"), QString("50"));
    // Unlike ProfileFile, the registry keeps a value's quotes and trailing space.
    EXPECT_EQ(Registry::read(Hive::LocalMachine, "software\\quelbrin\\verimot", "quoted"), QString("\"a b\" "));
    EXPECT_FALSE(Registry::read(Hive::LocalMachine, "software\\quelbrin\\verimot", "absent").has_value());
    // Each hive is its own file, so the same key is absent from another hive.
    EXPECT_FALSE(Registry::read(Hive::CurrentUser, "software\\quelbrin\\verimot", "MaximumErrors").has_value());
    ASSERT_TRUE(Registry::write(Hive::LocalMachine, "Software\\Quelbrin\\Verimot", "MAXIMUMERRORS", "60"));
    // A write that spells the key and name in another case updates the existing line in place,
    // keeping the file's spelling and its CR LF endings.
    EXPECT_EQ(hive(Hive::LocalMachine), QByteArray("[SOFTWARE\\Quelbrin\\Verimot]\r\nMaximumErrors=60\r\nQuoted=\"a b\" \r\n"));
    ASSERT_TRUE(Registry::remove(Hive::LocalMachine, "software\\quelbrin\\verimot", "quoted"));
    EXPECT_EQ(Registry::valueNames(Hive::LocalMachine, "software\\quelbrin\\verimot"), QStringList{"MaximumErrors"});
}

TEST_F(RegistryTest, ConcurrentWritersLoseNothing) {
    // Validator processes may start together; every one of their values must survive.
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < 10; ++i)
                Registry::write(Hive::CurrentUser, "k", QString("v%1_%2").arg(t).arg(i), QString::number(i));
        });
    for (auto& w : writers) w.join();
    // Four threads each write 10 distinct names, giving 40; a write lost between reading and
    // rewriting the hive file would make the count smaller.
    EXPECT_EQ(Registry::valueNames(Hive::CurrentUser, "k").size(), 40);
}

TEST_F(RegistryTest, ABatchReadsOnceAndWritesOnce) {
    platform::RegistryBatch batch(Hive::CurrentUser);
    // The test goes on only if the batch reports that it holds the hive's lock.
    ASSERT_TRUE(batch.locked());
    batch.write("a\\b", "x", "1");
    batch.write("a\\b", "y", "2");
    // Reads through the batch see its own pending writes, ignoring case.
    EXPECT_EQ(batch.read("A\\B", "X"), QString("1"));
    // Until commit the writes are only in the batch; the hive file does not have them.
    EXPECT_FALSE(Registry::read(Hive::CurrentUser, "a\\b", "x").has_value());
    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(Registry::read(Hive::CurrentUser, "a\\b", "y"), QString("2"));
}

// The validator's check program reads its key with a plain reader: where it answers, it reads what
// the registry layer reads; where it cannot be sure, it says so.
TEST_F(RegistryTest, ThePlainReaderReadsAKeyAsTheRegistryDoesOrSaysItIsUnsure) {
    using platform::KeyRead;
    // The key has leading and trailing backslashes, which both readers must ignore.
    const char* key = "\\SOFTWARE\\Quelbrin\\Verimot\\";
    const struct {
        const char* why;
        QByteArray text;
        KeyRead read;
    } cases[] = {
        {"plain", "[software\\quelbrin\\verimot]\nLanguage=1\nQuoted=\"a b\" \n", KeyRead::Read},
        {"CR LF, CR, blanks", "[x]\r\n  [ SOFTWARE\\Quelbrin\\Verimot ] \r\n language\t= 0 \r;c=1\rLanguage=2\r\n", KeyRead::Read},
        {"the first of two sections", "[software\\quelbrin\\verimot]\nA=1\n[other]\nB=2\n[SOFTWARE\\QUELBRIN\\VERIMOT]\nB=3\n", KeyRead::Read},
        {"no such key", "[other]\nLanguage=1\n", KeyRead::Missing},
        {"not UTF-8", "[software\\quelbrin\\verimot]\nLanguage=\xe9\n", KeyRead::Unsure},
        {"a name beyond ASCII", "[software\\quelbrin\\verimot]\nLangue\xc3\xa9=1\n", KeyRead::Unsure},
        {"a byte-order mark", "\xef\xbb\xbf[software\\quelbrin\\verimot]\nLanguage=1\n", KeyRead::Unsure},
        {"values beyond ASCII", "[software\\quelbrin\\verimot]\nLogFilename=/home/\xc3\xa9t\xc3\xa9/log.txt\n", KeyRead::Read},
    };
    // For each case the hive file is rewritten, then read both by the plain reader and by the
    // registry layer.
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::writeFileAtomically(Registry::hiveFile(Hive::LocalMachine), c.text));
        platform::KeyValues values;
        // In the second case the section is found despite the blanks inside its brackets, and
        // lines end in CR LF or a lone CR. The ";c=1" line is a comment, so c must be absent, and
        // "language" and "Language" are one name, whose value must match the layer's.
        ASSERT_EQ(platform::readRegistryKey(Hive::LocalMachine, key, &values), c.read) << c.why;
        // Unsure means the plain reader declined to answer, so there is nothing to compare.
        if (c.read == KeyRead::Unsure)
            continue;
        // Read and Missing from the plain reader must match whether the layer sees the key.
        EXPECT_EQ(c.read == KeyRead::Read, Registry::keyExists(Hive::LocalMachine, key)) << c.why;
        for (const char* name : {"Language", "quoted", "A", "B", "LogFilename", "c", "absent"}) {
            const auto plain = values.find(name);
            const auto layer = Registry::read(Hive::LocalMachine, key, name);
            // Each probed name must be present in both readers or absent in both; when present,
            // the plain reader's bytes decoded as UTF-8 must equal the layer's text.
            ASSERT_EQ(plain.has_value(), layer.has_value()) << c.why << " " << name;
            if (plain) {
                EXPECT_EQ(QString::fromUtf8(plain->data(), qsizetype(plain->size())), *layer) << c.why << " " << name;
            }
        }
    }
    platform::KeyValues values;
    // With no hive file at all, the key is Missing rather than Unsure.
    QFile::remove(Registry::hiveFile(Hive::LocalMachine));
    EXPECT_EQ(platform::readRegistryKey(Hive::LocalMachine, key, &values), KeyRead::Missing);
}
