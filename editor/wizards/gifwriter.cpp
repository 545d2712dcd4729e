/*
 * Turns a QImage into GIF bytes in three stages. withTwoLevelAlpha makes every pixel fully
 * transparent or fully opaque. quantise maps the RGBA pixels to a palette of at most 256 colours
 * with libimagequant. encodeIndexed writes that palette and the index rows with giflib into a
 * QByteArray through the appendToBuffer callback. encodeGif runs the stages after checking the
 * picture and reports each failure as a French message through say; writeGif hands the bytes to
 * platform::writeFileAtomically.
 */
#include "gifwriter.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <memory>
#include <vector>

#include "platform/atomicfile.h"

namespace wizards {

namespace {

// The largest side a GIF can describe.
constexpr int kMaxGifSide = 65535;

struct LiqAttrDeleter {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct LiqImageDeleter {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct LiqResultDeleter {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};
struct GifMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The palette and the pixels as palette indexes, row after row.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<GifColorType> colours;
    int transparentIndex = -1;
    std::vector<GifByteType> pixels;
};

// A GIF has one transparent colour and no partial transparency: pixels more than half
// transparent become that colour, the others opaque.
QImage withTwoLevelAlpha(const QImage& picture) {
    // RGBA8888 stores each pixel as unpremultiplied R, G, B, A bytes, the order the loop and
    // libimagequant read; a picture without alpha comes out with every alpha at 255.
    QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    if (!picture.hasAlphaChannel())
        return rgba;
    for (int y = 0; y < rgba.height(); ++y) {
        uchar* pixel = rgba.scanLine(y);
        for (int x = 0; x < rgba.width(); ++x, pixel += 4) {
            // Clearing the colour as well makes every transparent pixel the same transparent
            // black, so they can share one palette entry.
            if (pixel[3] < 128)
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
            else
                pixel[3] = 255;
        }
    }
    return rgba;
}

bool quantise(const QImage& rgba, IndexedPicture* indexed) {
    std::unique_ptr<liq_attr, LiqAttrDeleter> attr(liq_attr_create());
    if (!attr)
        return false;
    // A minimum quality of 0 means quantising is never refused for falling short of a required
    // quality.
    liq_set_max_colors(attr.get(), 256);
    liq_set_quality(attr.get(), 0, 100);
    liq_set_speed(attr.get(), 3);  // slower than the default, for a better palette
    // The liq image reads rgba's pixels in place, so rgba must outlive it; in encodeGif it is a
    // temporary that lasts until quantise returns. RGBA8888 rows are width × 4 bytes with no
    // padding, the contiguous bitmap this call expects, and gamma 0 asks for the default.
    std::unique_ptr<liq_image, LiqImageDeleter> image(
        liq_image_create_rgba(attr.get(), rgba.constBits(), rgba.width(), rgba.height(), 0));
    if (!image)
        return false;
    liq_result* rawResult = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &rawResult) != LIQ_OK)
        return false;
    std::unique_ptr<liq_result, LiqResultDeleter> result(rawResult);
    // Dithering is set on the result between quantising and remapping, where the remap uses it.
    liq_set_dithering_level(result.get(), 1.0f);

    indexed->width = rgba.width();
    indexed->height = rgba.height();
    // Sizes are multiplied as size_t because 65535 × 65535 would overflow int.
    indexed->pixels.resize(size_t(rgba.width()) * size_t(rgba.height()));
    if (liq_write_remapped_image(result.get(), image.get(), indexed->pixels.data(), indexed->pixels.size()) !=
        LIQ_OK)
        return false;
    // The palette is read only after remapping, since libimagequant can adjust it while remapping.
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        indexed->colours.push_back({c.r, c.g, c.b});
        // Only the first entry more than half transparent becomes the transparent index; its RGB
        // stays in the table like any other.
        if (c.a < 128 && indexed->transparentIndex < 0)
            indexed->transparentIndex = int(i);
    }
    return true;
}

// giflib's output callback: UserData is the QByteArray given to EGifOpen, and returning length
// reports every byte as written.
int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// The palette padded to a power of two, as a GIF colour table must be.
std::unique_ptr<ColorMapObject, GifMapDeleter> colourTable(const IndexedPicture& indexed) {
    // Starting at 2 and doubling: 3 colours give a table of 4, 200 give 256, 1 gives 2; the extra
    // entries are black.
    int size = 2;
    while (size < int(indexed.colours.size())) size *= 2;
    std::vector<GifColorType> colours = indexed.colours;
    colours.resize(size_t(size), GifColorType{0, 0, 0});
    return std::unique_ptr<ColorMapObject, GifMapDeleter>(GifMakeMapObject(size, colours.data()));
}

bool putPicture(GifFileType* gif, const IndexedPicture& indexed, ColorMapObject* table) {
    // The padded table becomes the global colour map, with background index 0 and a colour
    // resolution equal to its bit depth.
    if (EGifPutScreenDesc(gif, indexed.width, indexed.height, table->BitsPerPixel, 0, table) != GIF_OK)
        return false;
    // The graphics control extension must come before the image descriptor it applies to.
    if (indexed.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = indexed.transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK)
            return false;
    }
    // No local colour map and no interlacing, so the global table applies and rows go from top to
    // bottom.
    if (EGifPutImageDesc(gif, 0, 0, indexed.width, indexed.height, false, nullptr) != GIF_OK)
        return false;
    for (int y = 0; y < indexed.height; ++y) {
        // EGifPutLine takes a non-const pointer; each row starts at y × width in the index buffer.
        auto* row = const_cast<GifByteType*>(indexed.pixels.data() + size_t(y) * size_t(indexed.width));
        if (EGifPutLine(gif, row, indexed.width) != GIF_OK)
            return false;
    }
    return true;
}

QByteArray encodeIndexed(const IndexedPicture& indexed) {
    QByteArray bytes;
    const auto table = colourTable(indexed);
    if (!table)
        return {};
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif)
        return {};
    // Forces a GIF89a header, the version that defines the graphics control extension used for
    // transparency.
    EGifSetGifVersion(gif, true);
    const bool written = putPicture(gif, indexed, table.get());
    // Closing writes the trailer and frees the encoder, whatever happened before.
    if (EGifCloseFile(gif, &error) != GIF_OK || !written)
        return {};
    return bytes;
}

// Callers may pass a null error; the message is then dropped.
void say(QString* error, const QString& text) {
    if (error)
        *error = text;
}

}  // namespace

QByteArray encodeGif(const QImage& picture, QString* error) {
    if (picture.isNull()) {
        say(error, QStringLiteral("Il n'y a pas d'image à enregistrer."));
        return {};
    }
    if (picture.width() > kMaxGifSide || picture.height() > kMaxGifSide) {
        say(error, QStringLiteral("L'image est trop grande pour le format GIF (%1 × %2 pixels ; au plus %3 "
                                  "de chaque côté).")
                       .arg(picture.width())
                       .arg(picture.height())
                       .arg(kMaxGifSide));
        return {};
    }
    IndexedPicture indexed;
    if (!quantise(withTwoLevelAlpha(picture), &indexed)) {
        say(error, QStringLiteral("La réduction de l'image à 256 couleurs a échoué."));
        return {};
    }
    QByteArray bytes = encodeIndexed(indexed);
    // An empty result from encodeIndexed covers every giflib failure, from the colour table to
    // closing the file.
    if (bytes.isEmpty())
        say(error, QStringLiteral("L'image n'a pas pu être codée au format GIF."));
    return bytes;
}

bool writeGif(const QImage& picture, const QString& path, QString* error) {
    const QByteArray bytes = encodeGif(picture, error);
    // error has already been set by encodeGif.
    if (bytes.isEmpty())
        return false;
    QString reason;
    if (!platform::writeFileAtomically(path, bytes, &reason)) {
        say(error, QStringLiteral("Le fichier « %1 » n'a pas pu être écrit (%2).").arg(path, reason));
        return false;
    }
    return true;
}

}  // namespace wizards
