// The configuration as the check program reads it: straight from the file's bytes (or a mapping
// of the file), refusing exactly what the decoder and the id-map check refuse, and giving every
// field the decoder gives.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "cfg_testfiles.h"
#include "platform/filebytes.h"
#include "platform/mapguard.h"
#include "validator/core/cfgfile.h"
#include "validator/core/cfgimage.h"

using namespace validator;

namespace {

std::string stdBytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

bool decoderAccepts(const std::string& bytes) {
    CfgContents contents;
    return decodeConfiguration(bytes, &contents, nullptr) && checkIdMaps(contents, nullptr);
}

// Every field of the image against what the decoder read from the same bytes.
void expectSameAsDecoded(const CfgImage& image, const std::string& bytes) {
    CfgContents decoded;
    ASSERT_TRUE(decodeConfiguration(bytes, &decoded, nullptr));
    EXPECT_EQ(image.activeCategories().size(), decoded.activeCategories.count());
    for (int k = 0; k < decoded.activeCategories.count(); ++k)
        EXPECT_EQ(image.activeCategories()[k], decoded.activeCategories.at(k));
    for (int t = 0; t < kTableCount; ++t) {
        SCOPED_TRACE("table " + std::to_string(t));
        ASSERT_EQ(image.entryCount(t), int(decoded.entries[t].size()));
        EXPECT_EQ(image.idLimit(t), decoded.idMaps[t].count());
        for (int id = -1; id <= decoded.idMaps[t].count(); ++id)
            EXPECT_EQ(image.positionOf(t, id), decoded.idMaps[t].at(id)) << id;
        for (int p = 0; p < image.entryCount(t); ++p) {
            const TagStore& want = *decoded.entries[t][std::size_t(p)];
            // What the index is built from, before the entry is read, then the entry itself.
            EXPECT_EQ(image.entryIdAt(t, p), want.id);
            EXPECT_EQ(image.entryNameAt(t, p), want.name.view());
            EXPECT_EQ(image.entryBuiltinCodeAt(t, p), want.builtinCode);
            const CfgEntry& got = image.entryAt(t, p);
            EXPECT_EQ(got.id(), want.id);
            EXPECT_EQ(got.builtinCode(), want.builtinCode);
            EXPECT_EQ(got.category(), want.category);
            EXPECT_EQ(got.name(), want.name.view());
            for (int l = 0; l < kListCount; ++l) {
                ASSERT_EQ(got.list(l).size(), want.lists[l].count());
                for (int k = 0; k < want.lists[l].count(); ++k) EXPECT_EQ(got.list(l)[k], want.lists[l].at(k));
            }
            for (int n = -1; n <= kOptionCount; ++n) EXPECT_EQ(got.option(n), want.peekOption(n)) << n;
            for (int m = 0; m < kMessageCount; ++m) EXPECT_EQ(got.message(m), want.messages[m].view());
        }
    }
}

}  // namespace

TEST(CfgImage, ReadsEveryFieldTheDecoderReads) {
    const std::pair<const char*, QByteArray> files[] = {
        {"format 1", cfgtest::format1File().bytes()},
        {"format 2", cfgtest::format2File().bytes()},
    };
    for (const auto& [what, file] : files) {
        SCOPED_TRACE(what);
        const std::string bytes = stdBytes(file);
        std::string reason;
        const std::unique_ptr<CfgImage> image = CfgImage::open(bytes, &reason);
        ASSERT_TRUE(image) << reason;
        expectSameAsDecoded(*image, bytes);
    }
}

// Every cut, and every byte of a good file turned to each of a few values, is refused by the image
// exactly when the decoder with its id-map check refuses it.
TEST(CfgImage, RefusesExactlyWhatTheDecoderRefuses) {
    const std::string whole = stdBytes(cfgtest::format2File().bytes());
    int refused = 0, accepted = 0;
    auto agree = [&](const std::string& bytes, const std::string& what) {
        std::string reason;
        const bool imageAccepts = CfgImage::open(bytes, &reason) != nullptr;
        ASSERT_EQ(imageAccepts, decoderAccepts(bytes)) << what;
        if (imageAccepts) {
            ++accepted;
        } else {
            EXPECT_FALSE(reason.empty()) << what;
            ++refused;
        }
    };
    for (std::size_t n = 0; n < whole.size(); ++n) agree(whole.substr(0, n), "cut at " + std::to_string(n));
    for (std::size_t at = 0; at < whole.size(); ++at)
        for (const unsigned char value : {0x00, 0x01, 0x02, 0x7F, 0xFF}) {
            std::string changed = whole;
            changed[at] = char(value);
            agree(changed, "byte " + std::to_string(at) + " set to " + std::to_string(value));
        }
    // Both kinds of answer were met, so the comparison had something to compare.
    EXPECT_GT(refused, 100);
    EXPECT_GT(accepted, 100);
}

TEST(CfgImage, AMappedFileIsReadInPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mapped.cfg");
    ASSERT_TRUE(cfgtest::writeFile(path, cfgtest::format2File().bytes()));
    platform::MappedFile file;
    ASSERT_EQ(file.map(path.toStdString(), kMaxConfigurationFileSize), platform::FileRead::Read);
    EXPECT_EQ(file.bytes(), stdBytes(cfgtest::format2File().bytes()));
    const std::unique_ptr<CfgImage> image = CfgImage::open(std::move(file));
    ASSERT_TRUE(image);
    EXPECT_TRUE(file.bytes().empty());  // the mapping moved into the image
    expectSameAsDecoded(*image, stdBytes(cfgtest::format2File().bytes()));
}

// Another program cutting the configuration short during a check leaves zeros in place of its
// bytes, and says so, instead of ending the check program (which then hands the check over).
TEST(CfgImage, AConfigurationCutShortWhileMappedIsNoticed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.cfg");
    ASSERT_TRUE(cfgtest::writeFile(path, cfgtest::format2File().bytes()));
    platform::MappedFile file;
    ASSERT_EQ(file.map(path.toStdString(), kMaxConfigurationFileSize), platform::FileRead::Read);
    const std::unique_ptr<CfgImage> image = CfgImage::open(std::move(file));
    ASSERT_TRUE(image);
    EXPECT_FALSE(platform::mappedFileWasCut());
    ASSERT_TRUE(QFile::resize(path, 0));
    for (int t = 0; t < kTableCount; ++t)
        for (int p = 0; p < image->entryCount(t); ++p) EXPECT_TRUE(image->entryAt(t, p).name().empty());
    EXPECT_TRUE(platform::mappedFileWasCut());
}

TEST(CfgImage, OnlyRegularFilesWithinTheLimitAreMapped) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    ASSERT_TRUE(cfgtest::writeFile(dir.filePath("empty.cfg"), QByteArray()));
    ASSERT_TRUE(cfgtest::writeFile(dir.filePath("ten.cfg"), QByteArray(10, 'x')));
    platform::MappedFile file;
    EXPECT_EQ(file.map(folder + "/missing.cfg", 100), platform::FileRead::Missing);
    EXPECT_EQ(file.map(folder, 100), platform::FileRead::Failed);
    EXPECT_EQ(file.map("/dev/zero", 100), platform::FileRead::Failed);
    EXPECT_EQ(file.map(folder + "/ten.cfg", 9), platform::FileRead::Failed);
    EXPECT_TRUE(file.bytes().empty());
    EXPECT_EQ(file.map(folder + "/ten.cfg", 10), platform::FileRead::Read);
    EXPECT_EQ(file.bytes(), std::string(10, 'x'));
    // An empty file maps to no bytes, and a configuration of no bytes is refused.
    EXPECT_EQ(file.map(folder + "/empty.cfg", 100), platform::FileRead::Read);
    EXPECT_TRUE(file.bytes().empty());
    EXPECT_FALSE(CfgImage::open(std::move(file)));
}
