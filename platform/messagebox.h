#pragma once
// Message boxes of the four kinds both programs use. The editor always shows a real box with
// French buttons. The validator, whose boxes may have nobody to see them, shows English buttons
// and, when there is no screen, prints "caption: text" on standard error and takes the safe
// answer (No, or Cancel where there is one).
//
// One face, two presenters: a box goes to the screen presenter the program has (see
// setScreenPresenter) or, when there is no screen to show it on or nothing to show it with, to
// the printed form. The face itself needs Qt Core only.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

enum class BoxKind { Information, Confirmation, Warning, Error };
enum class BoxButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class BoxAnswer { Ok, Yes, No, Cancel };

struct BoxPolicy {
    bool frenchButtons = true;       // "OK", "Oui", "Non", "Annuler"
    bool printWhenNoScreen = false;  // the validator's no-screen form
};
void setBoxPolicy(const BoxPolicy& policy);
const BoxPolicy& boxPolicy();

BoxAnswer showBox(BoxKind kind, const QString& caption, const QString& text, BoxButtons buttons,
                  QWidget* parent = nullptr);

// Shorthands for the usual forms.
inline void information(const QString& caption, const QString& text, QWidget* parent = nullptr) {
    showBox(BoxKind::Information, caption, text, BoxButtons::Ok, parent);
}
inline void error(const QString& caption, const QString& text, QWidget* parent = nullptr) {
    showBox(BoxKind::Error, caption, text, BoxButtons::Ok, parent);
}
inline void warning(const QString& caption, const QString& text, QWidget* parent = nullptr) {
    showBox(BoxKind::Warning, caption, text, BoxButtons::Ok, parent);
}
inline bool askYesNo(const QString& caption, const QString& text, QWidget* parent = nullptr) {
    return showBox(BoxKind::Confirmation, caption, text, BoxButtons::YesNo, parent) == BoxAnswer::Yes;
}

// The safe answer for a set of buttons: Cancel when there is one, else No, else OK.
BoxAnswer safeAnswer(BoxButtons buttons);

// Whether boxes can be shown to somebody: a display is there and the platform is not offscreen.
bool hasScreen();

// What shows a box on a screen; nothing when it cannot, and the box is then printed. Programs
// that link tramelle_platform have the widget presenter (messagebox_screen.cpp) from their start;
// the validator's full program, which loads no widget library at start, shows its boxes through
// its widget module.
using ScreenPresenter = std::optional<BoxAnswer> (*)(BoxKind kind, const QString& caption,
                                                     const QString& text, BoxButtons buttons,
                                                     QWidget* parent);
void setScreenPresenter(ScreenPresenter presenter);

// Test seam: the next box is not shown but answered at once with this answer. Each call answers
// one box; the box's caption and text are still passed to the observer.
void answerNextBox(BoxAnswer answer);
struct ShownBox {
    BoxKind kind;
    QString caption;
    QString text;
    BoxButtons buttons;
};
// Called for every box, shown or answered by the seam (tests record what was asked).
void setBoxObserver(std::function<void(const ShownBox&)> observer);

}  // namespace platform
