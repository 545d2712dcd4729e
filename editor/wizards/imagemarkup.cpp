/*
 * Builds the img tag text from the image dialog's values, always in the same order: size, align,
 * vspace, hspace, alt, src, then border. Each optional attribute is written only when its value
 * differs from the default, and Middle wraps the whole tag in a center element.
 */
#include "imagemarkup.h"

#include "tagreading.h"

namespace wizards {

namespace {

// None and Middle both return an empty string.
QString alignmentAttribute(ImageAlignment alignment) {
    switch (alignment) {
    case ImageAlignment::Top:
        return QStringLiteral(" align=\"top\"");
    case ImageAlignment::Bottom:
        return QStringLiteral(" align=\"bottom\"");
    case ImageAlignment::Left:
        return QStringLiteral(" align=\"left\"");
    case ImageAlignment::Right:
        return QStringLiteral(" align=\"right\"");
    default:
        return {};  // "Au milieu" is written as a <center> around the picture
    }
}

}  // namespace

QString imageElement(const ImageValues& values) {
    QString tag = QStringLiteral("<img");
    if (values.sizeGiven)
        tag += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(values.width).arg(values.height);
    tag += alignmentAttribute(values.alignment);
    // vspace and hspace are written without quotes. The default of 1 writes nothing, while 0
    // writes " vspace=0".
    if (values.verticalMargin != 1)
        tag += QStringLiteral(" vspace=%1").arg(values.verticalMargin);
    if (values.horizontalMargin != 1)
        tag += QStringLiteral(" hspace=%1").arg(values.horizontalMargin);
    // The alt and src values pass through quotedValue. src is always written, even when empty.
    if (!values.description.isEmpty())
        tag += QStringLiteral(" alt=\"") + quotedValue(values.description) + u'"';
    tag += QStringLiteral(" src=\"") + quotedValue(values.source) + u'"';
    // A border of 2 writes nothing, while 0 gives border="0".
    if (values.border != 2)
        tag += QStringLiteral(" border=\"%1\"").arg(values.border);
    tag += u'>';
    if (values.alignment == ImageAlignment::Middle)
        return QStringLiteral("<center>") + tag + QStringLiteral("</center>");
    return tag;
}

// Integer division truncates: 1500 bytes gives "Taille : 1 Ko", and anything under 1024 bytes
// gives 0.
QString pictureSizeText(qint64 bytes) {
    return QStringLiteral("Taille : %1 Ko").arg(bytes / 1024);
}

}  // namespace wizards
