// Pictures saved as GIF: reduced to 256 colours at most, read back by a GIF decoder with their
// size and colours, transparency kept as the one transparent colour, and files written whole with
// the permissions the user's umask gives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "wizards/gifwriter.h"

using namespace wizards;

namespace {

// The bytes are read back through Qt's gif reader and converted to ARGB32, so alpha and colours
// can be compared pixel by pixel.
QImage decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Sum of the RGB channel differences, from 0 to 765; alpha is ignored.
int colourDistance(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// A picture of many more than 256 colours: a smooth gradient with a sharp-edged block.
QImage gradient(int width, int height) {
    // Red rises with x, green with y, and blue wraps every 256 steps of x+y, so 200 by 120 gives
    // far more than 256 colours. The white block covers x 10–29 and y 10–19, clipped to the
    // picture.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) % 256));
    for (int y = 10; y < qMin(20, height); ++y)
        for (int x = 10; x < qMin(30, width); ++x) picture.setPixel(x, y, qRgb(255, 255, 255));
    return picture;
}

mode_t permissionsOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // Masking with 07777 keeps only the permission bits and drops the file-type bits of st_mode.
    return info.st_mode & 07777;
}

// Sets the process-wide umask for the lifetime of the object and restores the previous one on
// destruction, so later tests see the usual mask.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(umask(mask)) {}
    ~Umask() { umask(old_); }

private:
    mode_t old_;
};

}  // namespace

// Four colours laid out by (x + 2y) % 4 fit a palette easily, so each pixel may differ from the
// original by at most 3.
TEST(GifWriter, FewColoursComeBackExactly) {
    QImage picture(7, 5, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(12, 34, 56), qRgb(255, 255, 255)};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) picture.setPixel(x, y, colours[(x + 2 * y) % 4]);
    QString error;
    const QByteArray bytes = encodeGif(picture, &error);
    ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
    EXPECT_TRUE(bytes.startsWith("GIF89a"));
    const QImage back = decoded(bytes);
    ASSERT_EQ(back.size(), picture.size());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_LE(colourDistance(back.pixel(x, y), picture.pixel(x, y)), 3) << x << "," << y;
}

// The image is read without conversion so its palette size can be checked against GIF's limit of
// 256. Pixel (20, 15) lies inside the white block.
TEST(GifWriter, ManyColoursQuantisedClosely) {
    const QImage picture = gradient(200, 120);
    const QByteArray bytes = encodeGif(picture);
    ASSERT_FALSE(bytes.isEmpty());
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    const QImage indexed = reader.read();
    ASSERT_EQ(indexed.size(), picture.size());
    EXPECT_LE(indexed.colorCount(), 256);
    const QImage back = indexed.convertToFormat(QImage::Format_RGB32);
    qint64 total = 0;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) total += colourDistance(back.pixel(x, y), picture.pixel(x, y));
    // Dithered to a good palette: small differences on average, the white block white.
    EXPECT_LT(double(total) / (back.width() * back.height()), 24.0);
    EXPECT_LE(colourDistance(back.pixel(20, 15), qRgb(255, 255, 255)), 6);
}

// Alpha 0 and 100 both come back fully transparent, and 200 comes back opaque, so the cut-off lies
// between 100 and 200.
TEST(GifWriter, TransparencyBecomesTheTransparentColour) {
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 255, 255));
    for (int x = 0; x < 8; ++x) {
        picture.setPixel(x, 0, qRgba(0, 0, 0, 0));
        picture.setPixel(x, 1, qRgba(0, 0, 0, 100));  // mostly transparent
        picture.setPixel(x, 2, qRgba(0, 0, 255, 200));  // mostly opaque
    }
    const QImage back = decoded(encodeGif(picture));
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_EQ(qAlpha(back.pixel(3, 0)), 0);
    EXPECT_EQ(qAlpha(back.pixel(3, 1)), 0);
    EXPECT_EQ(qAlpha(back.pixel(3, 2)), 255);
    EXPECT_LE(colourDistance(back.pixel(3, 5), qRgb(0, 0, 255)), 3);
}

TEST(GifWriter, RefusesWhatGifCannotHold) {
    QString error;
    EXPECT_TRUE(encodeGif(QImage(), &error).isEmpty());
    EXPECT_EQ(error, "Il n'y a pas d'image à enregistrer.");
    // A width of 70000 is more than the 16-bit dimension fields of the GIF format can hold.
    EXPECT_TRUE(encodeGif(QImage(70000, 1, QImage::Format_RGB32), &error).isEmpty());
    EXPECT_TRUE(error.startsWith("L'image est trop grande pour le format GIF")) << error.toStdString();
}

TEST(GifWriter, NewFileTakesTheUmask) {
    QTemporaryDir folder;
    const QImage picture = gradient(16, 16);
    // A new file gets 0666 without the masked bits: 022 gives 0644 and 077 gives 0600. The name
    // holds a space and accented letters to exercise encodeName.
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
        const QString path = folder.filePath(QString("image %1 été.gif").arg(mask));
        {
            const Umask set(mask);
            QString error;
            ASSERT_TRUE(writeGif(picture, path, &error)) << error.toStdString();
        }
        // Checked after the inner scope has ended, so the umask is already restored.
        EXPECT_EQ(permissionsOf(path), 0666 & ~mask) << mask;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(decoded(file.readAll()).size(), QSize(16, 16));
    }
    // Nothing but the pictures is left beside them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// Replacing an existing file keeps its 0640 mode instead of taking one from the umask.
TEST(GifWriter, ReplacingKeepsTheOldPermissions) {
    QTemporaryDir folder;
    const QString path = folder.filePath("image.gif");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ancien");
    }
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeGif(gradient(10, 10), path));
    EXPECT_EQ(permissionsOf(path), 0640u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("GIF89a"));
}

TEST(GifWriter, FailedWriteSaysWhyAndLeavesNothing) {
    QTemporaryDir folder;
    const QString path = folder.filePath("absent/image.gif");
    QString error;
    // The parent folder does not exist, so the write fails, the error names the path, and no file
    // is created.
    EXPECT_FALSE(writeGif(gradient(10, 10), path, &error));
    EXPECT_TRUE(error.startsWith("Le fichier « " + path + " » n'a pas pu être écrit")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    // A picture that cannot be encoded leaves an existing file whole.
    const QString kept = folder.filePath("garde.gif");
    {
        QFile old(kept);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ancien");
    }
    EXPECT_FALSE(writeGif(QImage(), kept, &error));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "ancien");
}
