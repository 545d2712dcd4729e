/*
 * Builds link markup as plain strings: swapping a link's protocol prefix, making the optional
 * frame-target attribute, and making the opening tags of external links, internal links and
 * anchors. Each function stands alone and inserts its arguments as given.
 */
#include "linkmarkup.h"

namespace wizards {

const QStringList& linkPrefixes() {
    static const QStringList prefixes{QStringLiteral("http://"), QStringLiteral("ftp://"),
                                      QStringLiteral("news:"), QStringLiteral("mailto:"),
                                      QStringLiteral("file://")};
    return prefixes;
}

QString withLinkPrefix(const QString& link, const QString& prefix) {
    for (const QString& known : linkPrefixes())
        if (link.startsWith(known, Qt::CaseInsensitive))
            return prefix + link.mid(known.size());
    return prefix + link;
}

QString targetAttribute(const QString& target) {
    return target.isEmpty() ? QString() : QStringLiteral(" target=\"%1\"").arg(target);
}

QString externalLinkOpening(const QString& link, const QString& targetAttribute) {
    return QStringLiteral("<a href=\"%1\"%2>").arg(link, targetAttribute);
}

QString internalLinkOpening(const QString& anchorName) {
    return QStringLiteral("<a href=\"#%1\">").arg(anchorName);
}

QString anchorOpeningLine(const QString& anchorName) {
    return QStringLiteral("<a name=\"%1\">").arg(anchorName);
}

}  // namespace wizards
