#pragma once
// Reading a picture file for the wizards' previews, with the French message a user is shown when
// it cannot be read. The decoder is chosen by the file's extension, as the image wizard and the
// image map editor do.
#include <QImage>
#include <QString>

namespace wizards {

struct LoadedPicture {
    QImage image;     // null when the file could not be read
    QString problem;  // what to tell the user then
    bool ok() const { return !image.isNull(); }
};

// The extensions (lower case, no dot) the image wizard previews.
const QStringList& previewedPictureExtensions();

// The image wizard's preview: a known picture extension is decoded; an unknown one is refused
// with "Format d'image inconnu. Aperçu non disponible.", a GIF that does not decode with
// "Image GIF invalide".
LoadedPicture loadPreviewPicture(const QString& path);

// The image map editor's picture: any format the platform decodes.
LoadedPicture loadMapPicture(const QString& path);

}  // namespace wizards
