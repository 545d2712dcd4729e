// The face of the message boxes, with Qt Core only; the widget presenter is in
// messagebox_screen.cpp.
#include "messagebox.h"

#include <cstdio>
#include <deque>

#include "screen.h"

namespace platform {

namespace {

BoxPolicy gPolicy;
// Answers queued by answerNextBox(), used front first, one per box.
std::deque<BoxAnswer> gQueuedAnswers;
std::function<void(const ShownBox&)> gObserver;
// Null until a presenter registers. Every box is then printed.
ScreenPresenter gScreenPresenter = nullptr;

// The no-screen presenter: the box on standard error, answered safely.
BoxAnswer printBox(const QString& caption, const QString& text, BoxButtons buttons) {
    // Written in the local 8-bit encoding and flushed, so the line appears even if the program
    // ends right after.
    std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    std::fflush(stderr);
    return safeAnswer(buttons);
}

}  // namespace

void setBoxPolicy(const BoxPolicy& policy) {
    gPolicy = policy;
}
const BoxPolicy& boxPolicy() {
    return gPolicy;
}

BoxAnswer safeAnswer(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok:
            return BoxAnswer::Ok;
        case BoxButtons::YesNo:
            return BoxAnswer::No;
        case BoxButtons::YesNoCancel:
        case BoxButtons::OkCancel:
            return BoxAnswer::Cancel;
    }
    // Reached only for a value outside the listed enumerators.
    return BoxAnswer::Cancel;
}

bool hasScreen() {
    return displayAvailable();
}

void setScreenPresenter(ScreenPresenter presenter) {
    gScreenPresenter = presenter;
}

void answerNextBox(BoxAnswer answer) {
    gQueuedAnswers.push_back(answer);
}

void setBoxObserver(std::function<void(const ShownBox&)> observer) {
    gObserver = std::move(observer);
}

BoxAnswer showBox(BoxKind kind, const QString& caption, const QString& text, BoxButtons buttons,
                  QWidget* parent) {
    // The observer runs before the queued answer, so tests also see the boxes the seam answers.
    if (gObserver)
        gObserver(ShownBox{kind, caption, text, buttons});
    if (!gQueuedAnswers.empty()) {
        const BoxAnswer answer = gQueuedAnswers.front();
        gQueuedAnswers.pop_front();
        return answer;
    }
    // When printWhenNoScreen is false, the screen presenter is tried even without a display.
    const bool nobodyToSeeIt = gPolicy.printWhenNoScreen && !hasScreen();
    if (!nobodyToSeeIt && gScreenPresenter) {
        // A presenter that returns nothing falls through to the printed form.
        if (const std::optional<BoxAnswer> answer = gScreenPresenter(kind, caption, text, buttons, parent))
            return *answer;
    }
    return printBox(caption, text, buttons);
}

}  // namespace platform
