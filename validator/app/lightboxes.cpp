// The message boxes of tramellehtml, without the widget libraries (see guimodule.h). This file
// provides the whole interface of platform/messagebox.h for the executable, so the linker takes
// these definitions and not the widget ones of the platform library: a box is printed as
// "caption: text" on standard error when there is no screen, and shown through the module when
// there is one.
#include <QByteArray>
#include <cstdio>
#include <deque>

#include "platform/messagebox.h"
#include "platform/screen.h"
#include "validator/app/guiexports.h"
#include "validator/app/guimodule.h"

namespace platform {

namespace {

BoxPolicy gPolicy;
std::deque<BoxAnswer> gQueuedAnswers;
std::function<void(const ShownBox&)> gObserver;

void print(const QString& caption, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    std::fflush(stderr);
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
    return BoxAnswer::Cancel;
}

bool hasScreen() {
    return displayAvailable();
}

void answerNextBox(BoxAnswer answer) {
    gQueuedAnswers.push_back(answer);
}

void setBoxObserver(std::function<void(const ShownBox&)> observer) {
    gObserver = std::move(observer);
}

BoxAnswer showBox(BoxKind kind, const QString& caption, const QString& text, BoxButtons buttons, QWidget*) {
    if (gObserver)
        gObserver(ShownBox{kind, caption, text, buttons});
    if (!gQueuedAnswers.empty()) {
        const BoxAnswer answer = gQueuedAnswers.front();
        gQueuedAnswers.pop_front();
        return answer;
    }
    if (hasScreen()) {
        if (auto show = reinterpret_cast<TramelleShowBox>(validator::guiFunction(kTramelleShowBox)))
            return BoxAnswer(show(int(kind), reinterpret_cast<const char16_t*>(caption.utf16()),
                                  int(caption.size()), reinterpret_cast<const char16_t*>(text.utf16()),
                                  int(text.size()), int(buttons)));
    }
    print(caption, text);
    return safeAnswer(buttons);
}

}  // namespace platform
