/*
 * Turns a picture path into a LoadedPicture: either the decoded first frame, or a null image
 * together with the French message to show the user. The preview path first checks the lower-case
 * extension against a fixed list and refuses anything else without opening the file. The map path
 * decodes whatever the platform can read. When decoding fails, both paths give the GIF message for
 * a ".gif" file and a message naming the file for any other.
 */
#include "picturefile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

namespace wizards {

namespace {

const QString kUnknownFormat = QStringLiteral("Format d'image inconnu. Aperçu non disponible.");
const QString kBadGif = QStringLiteral("Image GIF invalide");

QString unreadable(const QString& path) {
    return QStringLiteral("L'image « %1 » n'a pas pu être lue : le fichier est abîmé, absent, ou d'un "
                          "format que ce système ne sait pas décoder.")
        .arg(QFileInfo(path).fileName());
}

// The first frame of the file, read by the decoder of its content (a file whose extension does
// not match its content is still read when it is a picture).
LoadedPicture decode(const QString& path, const QString& problem) {
    QImageReader reader(path);
    // Pictures that store an orientation are turned upright, so the preview matches how they are
    // usually displayed.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return {QImage(), problem};
    return {std::move(image), QString()};
}

}  // namespace

const QStringList& previewedPictureExtensions() {
    // The list is built once, on the first call, and the same object is returned each time after
    // that.
    static const QStringList extensions{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                                        QStringLiteral("bmp"), QStringLiteral("png"),  QStringLiteral("webp"),
                                        QStringLiteral("svg"), QStringLiteral("wmf")};
    return extensions;
}

LoadedPicture loadPreviewPicture(const QString& path) {
    // Only the text after the last dot counts, lower-cased: "photo.JPG" gives "jpg" and is
    // decoded, while "notes.txt" gives "txt" and gets kUnknownFormat.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (!previewedPictureExtensions().contains(extension))
        return {QImage(), kUnknownFormat};
    return decode(path, extension == QLatin1String("gif") ? kBadGif : unreadable(path));
}

LoadedPicture loadMapPicture(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    return decode(path, extension == QLatin1String("gif") ? kBadGif : unreadable(path));
}

}  // namespace wizards
