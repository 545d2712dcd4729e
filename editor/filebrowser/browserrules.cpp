/*
 * Rules of the file browser, with no widgets: the type filter list and how its masks become name
 * filters, how a picture preview fits into a box, and the picture information line. They also give
 * the preview kind for an extension, the markup a file puts into a page, and what a double-click
 * does. previewKindOf and pageDropFor compare upper-case extensions as given, while doubleClickOn
 * lowers the case itself.
 */
#include "browserrules.h"

namespace filebrowser {

namespace {

// The comparison is exact and case-sensitive, so the caller must supply the extension in the case
// of the list.
bool oneOf(const QString& extension, std::initializer_list<const char*> list) {
    for (const char* e : list)
        if (extension == QLatin1String(e))
            return true;
    return false;
}

}  // namespace

const std::vector<TypeFilter>& typeFilters() {
    // Built on the first call and kept. The first mask mixes "; " and ";" as separators, and
    // nameFiltersOf trims both away.
    static const std::vector<TypeFilter> filters = {
        {QStringLiteral("Fichiers Web"),
         QStringLiteral("*.htm; *.html; *.xhtml;*.jpg; *.jpeg; *.gif; *.png;*.css")},
        {QStringLiteral("Pages Web (*.htm; *.html; *.xhtml)"), QStringLiteral("*.htm; *.html; *.xhtml")},
        {QStringLiteral("Images (*.jpg; *.jpeg; *.gif; *.png)"), QStringLiteral("*.jpg; *.jpeg; *.gif; *.png")},
        {QStringLiteral("Feuilles de style (*.css)"), QStringLiteral("*.css")},
        {QStringLiteral("Fichiers texte (*.txt)"), QStringLiteral("*.txt")},
        {QStringLiteral("Tous les fichiers (*.*)"), QStringLiteral("*.*")},
    };
    return filters;
}

QStringList nameFiltersOf(const QString& mask) {
    QStringList filters;
    for (const QString& part : mask.split(u';')) {
        const QString pattern = part.trimmed();
        // "*.*" becomes "*" because as a wildcard "*.*" matches only names containing a dot; "*"
        // also shows files without an extension.
        if (pattern == QLatin1String("*.*"))
            filters << QStringLiteral("*");
        else if (!pattern.isEmpty())
            filters << pattern;
    }
    return filters;
}

QRect fitPicture(QSize natural, QSize box, bool centre) {
    // The sizes are kept as qint64 so that products such as w * boxHeight do not overflow int for
    // large pictures.
    const qint64 w = natural.width(), h = natural.height();
    const qint64 boxWidth = box.width(), boxHeight = box.height();
    if (w <= 0 || h <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return {};
    // A picture smaller than the box on both sides is never enlarged, and it is centred whatever
    // centre says.
    if (w < boxWidth && h < boxHeight)
        return QRect(int((boxWidth - w) / 2), int((boxHeight - h) / 2), int(w), int(h));
    qint64 width, height;
    // A tall or square picture starts at the full box height, a wide one at the full width, and
    // the other side is scaled by the ratio. If that side still overflows, it shrinks one pixel at
    // a time. For a 300x200 picture in a 100x50 box, width 100 gives height 66, and height then
    // steps down to 50 with width 300*50/200 = 75.
    if (h >= w) {
        height = boxHeight;
        width = w * boxHeight / h;
        while (width > boxWidth) {
            --width;
            height = h * width / w;
        }
    } else {
        width = boxWidth;
        height = h * boxWidth / w;
        while (height > boxHeight) {
            --height;
            width = w * height / h;
        }
    }
    // With centre the picture is centred on its short side: 100x200 in an 80x100 box gives the
    // rectangle (15, 0, 50, 100). Without centre it sits at the top left.
    const qint64 left = centre && width < boxWidth ? (boxWidth - width) / 2 : 0;
    const qint64 top = centre && height < boxHeight ? (boxHeight - height) / 2 : 0;
    return QRect(int(left), int(top), int(width), int(height));
}

QString pictureInformation(QSize size, qint64 bytes, const QLocale& locale) {
    QLocale fixed = locale;
    // Fixed notation: no thousands separator, as the Windows suite wrote it.
    fixed.setNumberOptions(QLocale::OmitGroupSeparator);
    // The size is in kilobytes of 1024 bytes with two decimals in the locale's notation: 2048
    // bytes give "2,00 Ko" with a comma locale.
    return QStringLiteral("%1*%2 pixels (%3 Ko)")
        .arg(size.width())
        .arg(size.height())
        .arg(fixed.toString(double(bytes) / 1024.0, 'f', 2));
}

// PNG files, which the type filter shows among the pictures, are previewed like the others.
PreviewKind previewKindOf(const QString& upperExtension) {
    if (oneOf(upperExtension, {"JPEG", "JPG", "BMP", "PNG"}))
        return PreviewKind::Picture;
    if (upperExtension == QLatin1String("GIF"))
        return PreviewKind::Gif;
    if (oneOf(upperExtension, {"MOV", "AVI"}))
        return PreviewKind::Video;
    if (oneOf(upperExtension, {"WAV", "MID"}))
        return PreviewKind::Sound;
    return PreviewKind::None;
}

PageDrop pageDropFor(const QString& upperExtension, const QString& fileLink, QSize size) {
    using Kind = PageDrop::Kind;
    // The link goes between double quotes: one in a file's name is written as an address writes
    // it, or it would end the attribute there.
    const QString link = QString(fileLink).replace(u'"', QStringLiteral("%22"));
    if (oneOf(upperExtension, {"JPG", "JPEG", "GIF", "PNG"})) {
        // The width and height attributes appear only when a valid size is known; otherwise the
        // tag has only alt, src and border.
        const QString dimensions =
            size.isValid() ? QStringLiteral(" width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height())
                           : QString();
        return {Kind::AfterSelection,
                QStringLiteral("<img alt=\"\" src=\"%1\"%2 border=\"0\">").arg(link, dimensions), {}};
    }
    if (upperExtension == QLatin1String("CSS"))
        return {Kind::InHead,
                QStringLiteral("<link rel=\"StyleSheet\" type=\"text/css\" href=\"%1\">\r\n").arg(link), {}};
    if (oneOf(upperExtension, {"AVI", "MOV"}))
        return {Kind::ReplaceSelection,
                QStringLiteral("<img border=\"0\" alt=\"\" dynsrc=\"%1\" loop=\"infinite\" start=\"fileopen\">")
                    .arg(link),
                {}};
    if (oneOf(upperExtension, {"WAV", "MID", "WRL", "AU", "AIFF", "MP3"}))
        return {Kind::ReplaceSelection,
                QStringLiteral("<embed src=\"%1\" height=\"60\" width=\"150\" border=\"0\" autostart=\"false\">")
                    .arg(link),
                {}};
    // Any other extension, including an empty one, becomes a link that wraps the selection.
    return {Kind::Wrap, QStringLiteral("<a href=\"%1\">").arg(link), QStringLiteral("</a>")};
}

DoubleClick doubleClickOn(const QString& extension) {
    const QString lower = extension.toLower();
    // Comparing lowered text lets "HTM" or "Jpg" work too. Extensions outside both lists, such as
    // png or css, do nothing on a double-click.
    if (lower == QLatin1String("htm") || lower == QLatin1String("html"))
        return DoubleClick::OpenPage;
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg") || lower == QLatin1String("gif") ||
        lower == QLatin1String("bmp"))
        return DoubleClick::InsertPicture;
    return DoubleClick::Nothing;
}

}  // namespace filebrowser
