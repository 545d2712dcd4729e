#pragma once
// The frames wizard's markup: a frame across the top and two side by side below it, their
// proportions taken from the layout area, each frame with its name, page, margins and scrolling.
// No widgets here; the dialogs gather the values.
#include <QString>
#include <array>
#include <optional>

namespace wizards {

// The layout area the proportions are measured against.
inline constexpr int kLayoutWidth = 480;
inline constexpr int kLayoutHeight = 360;
// The margins a frame has when none are given.
inline constexpr int kDefaultMarginHeight = 16;
inline constexpr int kDefaultMarginWidth = 10;

enum class Scrolling { Unset, Yes, No, Auto };

struct FrameSettings {
    QString defaultName;  // "cadre1", "cadre2", "cadre3"
    bool set = false;     // given a name and a page in the frame dialog
    QString name;
    QString page;
    int marginHeight = kDefaultMarginHeight;
    int marginWidth = kDefaultMarginWidth;
    Scrolling scrolling = Scrolling::Unset;
};

// The three frames as the dialog opens: named "cadre1" (top), "cadre2" and "cadre3" (below).
std::array<FrameSettings, 3> startingFrames();

struct FrameLayout {
    int topHeight = 100;  // height of the top frame, 0 to kLayoutHeight
    int leftWidth = 100;  // width of the bottom-left frame, 0 to kLayoutWidth
    std::array<FrameSettings, 3> frames = startingFrames();
};

// The word the frame dialog shows for a scrolling mode ("Oui", "Non", "Automatique").
QString scrollingWord(Scrolling scrolling);

// What a frame's panel shows: its default name until it is set, then its name, page and
// scrolling.
QString frameCaption(const FrameSettings& frame);

// The frame element of one frame, on its own line after two spaces.
QString frameLine(const FrameSettings& frame);

// The frameset, beginning with a line break; empty when the layout leaves fewer than two frames.
QString framesetMarkup(const FrameLayout& layout);

// Where the body element of a page lies: from "<body" through the ">" of its "</body" tag.
struct BodySpan {
    int start = 0;
    int end = 0;
};
// The page's first body element, when it has both tags in that order.
std::optional<BodySpan> findBody(const QString& page);

// The offset just after the page's first "</head>", or -1.
int afterHeadEnd(const QString& page);

}  // namespace wizards
