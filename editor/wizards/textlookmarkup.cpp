/*
 * Builds HTML text around a selection from the dialog values. The text look is split into tag
 * pairs, one per concern, each empty when its part of the look adds nothing. wrap() nests the
 * pairs in the order given, so the first pair is the outermost. The rule and the simple insertions
 * are single strings built directly.
 */
#include "textlookmarkup.h"

#include "attributetext.h"
#include "pagemarkup.h"

namespace wizards {

// Attributes equal to the defaults (height 1, width 100, centred, shaded) are left out. Example:
// height 2, width 50, left, not shaded gives `<hr color=#` followed by hexColour's text and `
// size=2 width="50%" align="left" noshade>`.
QString ruleMarkup(const RuleValues& rule) {
    QString text = QStringLiteral("<hr color=#") + hexColour(rule.colour);
    if (rule.height != 1)
        text += QStringLiteral(" size=%1").arg(rule.height);
    if (rule.widthPercent != 100)
        text += QStringLiteral(" width=\"%1%\"").arg(rule.widthPercent);
    if (rule.alignment == RuleAlignment::Left)
        text += QStringLiteral(" align=\"left\"");
    else if (rule.alignment == RuleAlignment::Right)
        text += QStringLiteral(" align=\"right\"");
    if (!rule.shaded)
        text += QStringLiteral(" noshade");
    return text + u'>';
}

namespace {

// An opening and a closing tag, either both empty or both present.
struct TagPair {
    QString open;
    QString close;
};

TagPair tagPair(const QString& name, const QString& attributes = {}) {
    return {u'<' + name + attributes + u'>', QStringLiteral("</") + name + u'>'};
}

TagPair positionTags(const TextLook& look) {
    if (!look.positioned)
        return {};
    // Indexed by the enum value, so this order must match TextAlignment: Left, Centre, Right,
    // Justify.
    static const char* const values[] = {"left", "center", "right", "justify"};
    return tagPair(QStringLiteral("div"),
                   QStringLiteral(" align=\"%1\"").arg(QLatin1String(values[int(look.alignment)])));
}

TagPair headingTags(const TextLook& look) {
    if (!look.heading)
        return {};
    // size doubles as the heading level and is clamped to the levels HTML has: 7 gives h6, 0 gives
    // h1.
    return tagPair(QStringLiteral("h%1").arg(qBound(1, look.size, 6)));
}

TagPair fontTags(const TextLook& look) {
    QString attributes;
    if (!look.face.isEmpty())
        attributes += QStringLiteral(" face=\"%1\"").arg(attributeText(look.face));
    // With a heading the size field is the level, already used by headingTags, so it is not
    // repeated as a font size.
    if (look.specificSize && !look.heading)
        attributes += QStringLiteral(" size=%1").arg(look.size);
    if (look.colour)
        attributes += QStringLiteral(" color=\"#%1\"").arg(hexColour(*look.colour));
    if (attributes.isEmpty())
        return {};
    return tagPair(QStringLiteral("font"), attributes);
}

TagPair aspectTags(const TextLook& look) {
    switch (look.aspect) {
        case TextAspect::Superscript:
            return tagPair(QStringLiteral("sup"));
        case TextAspect::Subscript:
            return tagPair(QStringLiteral("sub"));
        case TextAspect::Normal:
            break;
    }
    return {};
}

// Underline, strike, bold, italic, from the outside in.
TagPair styleTags(const TextLook& look) {
    TagPair tags;
    const std::pair<bool, const char*> styles[] = {
        {look.underline, "u"}, {look.strike, "strike"}, {look.bold, "b"}, {look.italic, "i"}};
    for (const auto& [chosen, name] : styles) {
        if (!chosen)
            continue;
        const TagPair pair = tagPair(QLatin1String(name));
        tags.open += pair.open;
        // Closing tags are prepended so they nest in reverse: bold and italic give <b><i> and
        // </i></b>.
        tags.close = pair.close + tags.close;
    }
    return tags;
}

QString wrap(const QList<TagPair>& outsideIn, const QString& selected) {
    QString open, close;
    for (const TagPair& pair : outsideIn) {
        open += pair.open;
        // The same reversal is applied across pairs; an empty pair adds nothing to either side.
        close = pair.close + close;
    }
    return open + selected + close;
}

}  // namespace

std::optional<QString> textLookMarkup(const TextLook& look, bool fontSettingsTouched,
                                      const QString& selected) {
    if (fontSettingsTouched)
        return wrap(
            {positionTags(look), headingTags(look), fontTags(look), aspectTags(look), styleTags(look)},
            selected);
    // With the font settings untouched, position and font are dropped. A look with none of these
    // styles and a normal aspect then adds nothing, so a heading alone produces no markup here.
    const bool styled =
        look.italic || look.bold || look.underline || look.strike || look.aspect != TextAspect::Normal;
    if (!styled)
        return std::nullopt;
    return wrap({headingTags(look), aspectTags(look), styleTags(look)}, selected);
}

QString commentMarkup(const QString& selected) {
    return QStringLiteral("<!-- ") + selected + QStringLiteral(" -->");
}

QString centreMarkup(const QString& selected) {
    return QStringLiteral("<center>") + selected + QStringLiteral("</center>");
}

QString lineBreakMarkup(const QString& selected) {
    return QStringLiteral("<br>") + selected;
}

}  // namespace wizards
