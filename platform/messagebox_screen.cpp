// The screen presenter of the message boxes: a QMessageBox with the policy's buttons. It is linked
// whole into every program that links tramelle_platform and registers itself as the program
// starts, so that each of them shows real boxes without asking for it.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "messagebox.h"

namespace platform {

namespace {

QMessageBox::Icon iconOf(BoxKind kind) {
    switch (kind) {
        case BoxKind::Information:
            return QMessageBox::Information;
        case BoxKind::Confirmation:
            return QMessageBox::Question;
        case BoxKind::Warning:
            return QMessageBox::Warning;
        case BoxKind::Error:
            return QMessageBox::Critical;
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
        case BoxButtons::Ok:
            return {kOk};
        case BoxButtons::YesNo:
            return {kYes, kNo};
        case BoxButtons::YesNoCancel:
            return {kYes, kNo, kCancel};
        case BoxButtons::OkCancel:
            return {kOk, kCancel};
    }
    return {kOk};
}

// A program may start without any application object to stay light (the validator does); its
// first box creates one. A program with an application object that has no widgets cannot show one.
bool ensureWidgetApplication() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    if (QCoreApplication::instance())
        return false;
    static int argc = 1;
    static char name[] = "tramellehtml";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the process ends
    return true;
}

std::optional<BoxAnswer> showWidgetBox(BoxKind kind, const QString& caption, const QString& text,
                                       BoxButtons buttons, QWidget* parent) {
    if (!ensureWidgetApplication())
        return std::nullopt;
    QMessageBox box(iconOf(kind), caption, text, QMessageBox::NoButton, parent);
    std::vector<std::pair<QAbstractButton*, BoxAnswer>> made;
    for (const ButtonSpec& row : buttonsOf(buttons)) {
        QPushButton* button =
            box.addButton(QString::fromUtf8(boxPolicy().frenchButtons ? row.french : row.english), row.role);
        made.emplace_back(button, row.answer);
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(made.front().first));
    // Escape gives the safe answer, as closing the box with its title-bar button does.
    for (auto& [button, answer] : made)
        if (answer == safeAnswer(buttons))
            box.setEscapeButton(button);
    box.exec();
    for (auto& [button, answer] : made)
        if (box.clickedButton() == button)
            return answer;
    return safeAnswer(buttons);
}

[[maybe_unused]] const bool kRegistered = (setScreenPresenter(&showWidgetBox), true);

}  // namespace

}  // namespace platform
