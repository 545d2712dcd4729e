#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

#include "platform/atomicfile.h"
#include "platform/registry.h"

using platform::Hive;
using platform::Registry;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("TRAMELLE_REGISTRY", dir.path().toUtf8()); }
    void TearDown() override { qunsetenv("TRAMELLE_REGISTRY"); }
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
    EXPECT_EQ(hive(Hive::CurrentUser), QByteArray("[software\\Vaudrel\\Tramelle\\VerificationHTML]\nLanguage=1\n"));
    EXPECT_EQ(hive(Hive::ClassesRoot), QByteArray("[htmlfile\\shell\\Editer avec Tramelle]\n@=Editer avec Tramelle\n"));
    EXPECT_TRUE(dir.filePath("HKEY_CURRENT_USER.ini") == Registry::hiveFile(Hive::CurrentUser));
}

TEST_F(RegistryTest, KeysAndNamesIgnoreCaseAndValuesKeepTheirText) {
    ASSERT_TRUE(platform::writeFileAtomically(Registry::hiveFile(Hive::LocalMachine),
                                              "[SOFTWARE\\Quelbrin\\Verimot]\r\nMaximumErrors=50\r\nQuoted=\"a b\" \r\n"));
    EXPECT_EQ(Registry::read(Hive::LocalMachine, "software\\quelbrin\\verimot", "maximumerrors"), QString("50"));
    EXPECT_EQ(Registry::read(Hive::LocalMachine, "software\\quelbrin\\verimot", "quoted"), QString("\"a b\" "));
    EXPECT_FALSE(Registry::read(Hive::LocalMachine, "software\\quelbrin\\verimot", "absent").has_value());
    EXPECT_FALSE(Registry::read(Hive::CurrentUser, "software\\quelbrin\\verimot", "MaximumErrors").has_value());
    ASSERT_TRUE(Registry::write(Hive::LocalMachine, "Software\\Quelbrin\\Verimot", "MAXIMUMERRORS", "60"));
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
    EXPECT_EQ(Registry::valueNames(Hive::CurrentUser, "k").size(), 40);
}

TEST_F(RegistryTest, ABatchReadsOnceAndWritesOnce) {
    platform::RegistryBatch batch(Hive::CurrentUser);
    ASSERT_TRUE(batch.locked());
    batch.write("a\\b", "x", "1");
    batch.write("a\\b", "y", "2");
    EXPECT_EQ(batch.read("A\\B", "X"), QString("1"));
    EXPECT_FALSE(Registry::read(Hive::CurrentUser, "a\\b", "x").has_value());
    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(Registry::read(Hive::CurrentUser, "a\\b", "y"), QString("2"));
}
