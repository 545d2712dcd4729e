/*
 * Builds the frameset markup from a FrameLayout. The top height and the bottom-left width become
 * truncated percentages of the 480×360 layout area, and each frame becomes one frame element
 * through frameLine. framesetMarkup then returns three frames, two frames or nothing, depending on
 * which percentages come out as zero or full. frameCaption gives the text the dialogs' panels
 * show. findBody and afterHeadEnd locate the body element and the end of the head in a page's
 * text.
 */
#include "framesmarkup.h"

#include "tagreading.h"

namespace wizards {

namespace {

// Line break joining the frameset's lines; the markup starts with one and ends without one.
const QString kBreak = QStringLiteral("\r\n");

// Unset falls to the default branch and is written as auto, the same as Auto.
QString scrollingValue(Scrolling scrolling) {
    switch (scrolling) {
    case Scrolling::Yes:
        return QStringLiteral("yes");
    case Scrolling::No:
        return QStringLiteral("no");
    default:
        return QStringLiteral("auto");
    }
}

// A percentage of the layout area, truncated.
int percentOf(int size, int whole) {
    // Example: a top height of 100 in 360 gives 10000 / 360 = 27, not 28.
    return 100 * size / whole;
}

}  // namespace

std::array<FrameSettings, 3> startingFrames() {
    std::array<FrameSettings, 3> frames;
    // frames[0] is the top frame, frames[1] and frames[2] the bottom-left and bottom-right ones,
    // named cadre1 to cadre3 by i + 1.
    for (size_t i = 0; i < frames.size(); ++i) frames[i].defaultName = QStringLiteral("cadre%1").arg(i + 1);
    return frames;
}

// Unset shows as Automatique, matching the auto value scrollingValue writes for it.
QString scrollingWord(Scrolling scrolling) {
    switch (scrolling) {
    case Scrolling::Yes:
        return QStringLiteral("Oui");
    case Scrolling::No:
        return QStringLiteral("Non");
    default:
        return QStringLiteral("Automatique");
    }
}

QString frameCaption(const FrameSettings& frame) {
    if (!frame.set)
        return frame.defaultName;
    return QStringLiteral("Nom : ") + frame.name + QStringLiteral("/ Page HTML : ") + frame.page +
           QStringLiteral("/ Défilement : ") + scrollingWord(frame.scrolling);
}

QString frameLine(const FrameSettings& frame) {
    // An unset frame keeps its default name and gets an empty src, while its margins and scrolling
    // are still written.
    const QString name = frame.set ? frame.name : frame.defaultName;
    const QString page = frame.set ? frame.page : QString();
    QString line = QStringLiteral("  <frame name=\"") + quotedValue(name) + QStringLiteral("\" src=\"") +
                   quotedValue(page) + u'"';
    // Margins equal to the defaults (16 and 10) are left out, so only changed margins appear as
    // attributes.
    if (frame.marginHeight != kDefaultMarginHeight)
        line += QStringLiteral(" marginheight=\"%1\"").arg(frame.marginHeight);
    if (frame.marginWidth != kDefaultMarginWidth)
        line += QStringLiteral(" marginwidth=\"%1\"").arg(frame.marginWidth);
    // The scrolling value is written without quotes, e.g. scrolling=auto>.
    return line + QStringLiteral(" scrolling=") + scrollingValue(frame.scrolling) + u'>';
}

QString framesetMarkup(const FrameLayout& layout) {
    // With the starting layout (100, 100): rows = 27, left = 10000 / 480 = 20, right = 38000 / 480
    // = 79, so all three frames are made with rows="27%,*" and cols="20%,*".
    const int rows = percentOf(layout.topHeight, kLayoutHeight);
    const int left = percentOf(layout.leftWidth, kLayoutWidth);
    const int right = percentOf(kLayoutWidth - layout.leftWidth, kLayoutWidth);
    // A top frame of 100% covers everything, and with no top frame a bottom-left of 0% or 100%
    // leaves only one frame.
    if (rows >= 100 || (rows == 0 && (left == 0 || left >= 100)))
        return {};
    const QString top = frameLine(layout.frames[0]);
    const QString bottomLeft = frameLine(layout.frames[1]);
    const QString bottomRight = frameLine(layout.frames[2]);
    const QString tail = kBreak + QStringLiteral("<noframes>") + kBreak + QStringLiteral("</noframes>") + kBreak +
                         QStringLiteral("</frameset>");
    const QString rowsOpening = kBreak + QStringLiteral("<frameset rows=\"%1%,*\">").arg(rows) + kBreak + top + kBreak;
    // frameLine already indents by two spaces; the bottom lines get two more here, nesting them
    // inside the inner cols frameset.
    if (rows > 0 && left > 0 && right > 0)
        return rowsOpening + QStringLiteral("  <frameset cols=\"%1%,*\">").arg(left) + kBreak + QStringLiteral("  ") +
               bottomLeft + kBreak + QStringLiteral("  ") + bottomRight + kBreak + QStringLiteral("  </frameset>") +
               tail;
    // Only two frames are left: the two below side by side, or the top one above one of them.
    if (rows == 0 && left > 0 && right > 0)
        return kBreak + QStringLiteral("<frameset cols=\"%1%,*\">").arg(left) + kBreak + bottomLeft + kBreak +
               bottomRight + tail;
    // right can truncate to 0 while left stays under 100: leftWidth 476 gives left 99, right 0,
    // which lands in the next case.
    if (rows > 0 && left == 0 && right > 0)
        return rowsOpening + bottomRight + tail;
    if (rows > 0 && right == 0 && left > 0)
        return rowsOpening + bottomLeft + tail;
    // No top frame and a bottom one too narrow to make a whole percent: one frame is no frameset.
    return {};
}

std::optional<BodySpan> findBody(const QString& page) {
    // Both searches start at offset 0 and ignore case; a "</body" found before "<body" counts as
    // no body.
    const int start = int(page.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive));
    if (start < 0)
        return std::nullopt;
    const int close = int(page.indexOf(QLatin1String("</body"), 0, Qt::CaseInsensitive));
    if (close <= start)
        return std::nullopt;
    // Without a closing ">" the span runs to the end of the page.
    const int closeEnd = int(page.indexOf(u'>', close));
    return BodySpan{start, closeEnd < 0 ? int(page.size()) : closeEnd + 1};
}

int afterHeadEnd(const QString& page) {
    const int at = int(page.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive));
    // 7 is the length of "</head>".
    return at < 0 ? -1 : at + 7;
}

}  // namespace wizards
