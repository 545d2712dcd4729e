#pragma once
// The markup of the two link wizards, as plain text: a link to an address or a file (with an
// optional frame target), and a link to a named anchor placed around one line of the page.
#include <QString>
#include <QStringList>

namespace wizards {

// The address prefixes of the external link's protocol buttons, in the order a link text is tested
// against them.
const QStringList& linkPrefixes();

// The link text with its known prefix (any letter case) replaced by prefix.
QString withLinkPrefix(const QString& link, const QString& prefix);

// The attribute a frame target gives: empty, or ` target="…"`.
QString targetAttribute(const QString& target);

// `<a href="link"` + target attribute + `>`; the link closes with "</a>".
QString externalLinkOpening(const QString& link, const QString& targetAttribute);
// `<a href="#name">`.
QString internalLinkOpening(const QString& anchorName);
// The two lines placed before and after the destination line of an internal link.
QString anchorOpeningLine(const QString& anchorName);
inline const QString kLinkClosing = QStringLiteral("</a>");

}  // namespace wizards
