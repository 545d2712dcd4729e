#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <deque>

namespace platform {

namespace {

BoxPolicy gPolicy;
std::deque<BoxAnswer> gQueuedAnswers;
std::function<void(const ShownBox&)> gObserver;

QMessageBox::Icon iconOf(BoxKind kind) {
    switch (kind) {
        case BoxKind::Information: return QMessageBox::Information;
        case BoxKind::Confirmation: return QMessageBox::Question;
        case BoxKind::Warning: return QMessageBox::Warning;
        case BoxKind::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    BoxAnswer answer;
    QMessageBox::ButtonRole role;
    const char* english;
    const char* french;
};

constexpr ButtonSpec kOk{BoxAnswer::Ok, QMessageBox::AcceptRole, "OK", "OK"};
constexpr ButtonSpec kYes{BoxAnswer::Yes, QMessageBox::YesRole, "&Yes", "&Oui"};
constexpr ButtonSpec kNo{BoxAnswer::No, QMessageBox::NoRole, "&No", "&Non"};
constexpr ButtonSpec kCancel{BoxAnswer::Cancel, QMessageBox::RejectRole, "Cancel", "Annuler"};

std::vector<ButtonSpec> buttonsOf(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok: return {kOk};
        case BoxButtons::YesNo: return {kYes, kNo};
        case BoxButtons::YesNoCancel: return {kYes, kNo, kCancel};
        case BoxButtons::OkCancel: return {kOk, kCancel};
    }
    return {kOk};
}

// The validator starts without any application object to stay light; its first box creates one
// when there is a screen to show it on.
bool ensureWidgetApplication() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    if (QCoreApplication::instance()) return false;
    static int argc = 1;
    static char name[] = "tramellehtml";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the process ends
    return true;
}

}  // namespace

void setBoxPolicy(const BoxPolicy& policy) { gPolicy = policy; }
const BoxPolicy& boxPolicy() { return gPolicy; }

BoxAnswer safeAnswer(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok: return BoxAnswer::Ok;
        case BoxButtons::YesNo: return BoxAnswer::No;
        case BoxButtons::YesNoCancel:
        case BoxButtons::OkCancel: return BoxAnswer::Cancel;
    }
    return BoxAnswer::Cancel;
}

bool hasScreen() {
    const QString platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platformName.startsWith(QLatin1String("offscreen")) || platformName.startsWith(QLatin1String("minimal")))
        return false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QString name = QGuiApplication::platformName();
        if (name == QLatin1String("offscreen") || name == QLatin1String("minimal")) return false;
        return true;
    }
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

void answerNextBox(BoxAnswer answer) { gQueuedAnswers.push_back(answer); }

void setBoxObserver(std::function<void(const ShownBox&)> observer) { gObserver = std::move(observer); }

BoxAnswer showBox(BoxKind kind, const QString& caption, const QString& text, BoxButtons buttons, QWidget* parent) {
    if (gObserver) gObserver(ShownBox{kind, caption, text, buttons});
    if (!gQueuedAnswers.empty()) {
        const BoxAnswer answer = gQueuedAnswers.front();
        gQueuedAnswers.pop_front();
        return answer;
    }
    if (gPolicy.printWhenNoScreen && (!hasScreen() || !ensureWidgetApplication())) {
        std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
        std::fflush(stderr);
        return safeAnswer(buttons);
    }
    QMessageBox box(iconOf(kind), caption, text, QMessageBox::NoButton, parent);
    std::vector<std::pair<QAbstractButton*, BoxAnswer>> made;
    for (const ButtonSpec& row : buttonsOf(buttons)) {
        QPushButton* button =
            box.addButton(QString::fromUtf8(gPolicy.frenchButtons ? row.french : row.english), row.role);
        made.emplace_back(button, row.answer);
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(made.front().first));
    // Escape gives the safe answer, as closing the box with its title-bar button does.
    for (auto& [button, answer] : made)
        if (answer == safeAnswer(buttons)) box.setEscapeButton(button);
    box.exec();
    for (auto& [button, answer] : made)
        if (box.clickedButton() == button) return answer;
    return safeAnswer(buttons);
}

}  // namespace platform
