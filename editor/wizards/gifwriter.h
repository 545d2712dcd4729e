#pragma once
// Pictures saved as GIF: quantised to at most 256 colours with dithering (libimagequant), encoded
// with giflib. Pixels mostly transparent become the GIF's one transparent colour.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace wizards {

// The GIF file's bytes; empty, with a French reason in error, when the picture cannot be encoded.
QByteArray encodeGif(const QImage& picture, QString* error = nullptr);

// Encodes picture and writes it to path in one piece (a new file gets the user's usual
// permissions). False, with a French reason in error, when that fails; an old file is then whole.
bool writeGif(const QImage& picture, const QString& path, QString* error = nullptr);

}  // namespace wizards
