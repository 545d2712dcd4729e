/*
 * Watches, on a timer that fires every few milliseconds from construction on, for the active popup
 * menu and the active modal window. Each one goes to the first queued answer that wants it. Queued
 * popup answers are tried first and take whatever popup menu is active. A window taken by an
 * answer is kept in handled_ so it is never answered twice; if it is still up past the grace, it
 * is recorded in unanswered_ and closed. A message box that no answer wants is closed when first
 * seen, while other dialogs get the grace, timed from when they were first seen.
 */
#include "modals.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace test_support {

namespace {

constexpr int kLookInterval = 5;       // ms
constexpr qint64 kDialogGrace = 3000;  // ms a dialog may stay up with no answer queued

QString describe(QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(), w->windowTitle());
}

void dismiss(QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
}

}  // namespace

ModalAnswers::ModalAnswers() : timer_(new QTimer(this)) {
    timer_->setInterval(kLookInterval);
    connect(timer_, &QTimer::timeout, this, &ModalAnswers::look);
    timer_->start();
}

ModalAnswers::~ModalAnswers() = default;

void ModalAnswers::onNext(std::function<void(QWidget*)> act) {
    answers_.push_back({[](QWidget*) { return true; }, std::move(act)});
}

void ModalAnswers::onNext(const QString& name, std::function<void(QWidget*)> act) {
    answers_.push_back({[name](QWidget* w) { return w->objectName() == name; }, std::move(act)});
}

void ModalAnswers::onNextDialog(std::function<void(QWidget*)> act) {
    answers_.push_back({[](QWidget* w) { return !qobject_cast<QMessageBox*>(w); }, std::move(act)});
}

void ModalAnswers::onNextPopup(std::function<void(QMenu*)> act) {
    popupAnswers_.push_back(std::move(act));
}

void ModalAnswers::reset() {
    answers_.clear();
    popupAnswers_.clear();
    unanswered_.clear();
}

void ModalAnswers::look() {
    if (!popupAnswers_.empty())
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            auto act = std::move(popupAnswers_.front());
            popupAnswers_.erase(popupAnswers_.begin());
            act(menu);
            return;
        }

    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The grace clock restarts only when a different window becomes the active modal one.
    if (waitingSince_ != w) {
        waitingSince_ = w;
        firstSeen_ = now;
    }
    // QPointer entries of windows already deleted read as null and are dropped before the lookup.
    handled_.removeAll(nullptr);
    if (handled_.contains(w)) {
        // An answer that failed half-way may leave its window up: it is closed and recorded.
        if (now - firstSeen_ > kDialogGrace) {
            unanswered_ << describe(w) + QStringLiteral(" left open by its answer");
            dismiss(w);
        }
        return;
    }
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        if (!it->wants(w))
            continue;
        auto act = std::move(it->act);
        answers_.erase(it);
        handled_.append(w);
        // The clock restarts at the answer, so a window left open by its answer gets a full grace
        // from here.
        firstSeen_ = now;
        // Run outside this timer's slot: an answer that opens a further modal window needs the
        // timer to go on firing inside that window's event loop.
        QTimer::singleShot(0, this, [act = std::move(act), target = QPointer<QWidget>(w)] {
            // The window may be gone before the queued call runs; the QPointer then reads null and
            // act is skipped.
            if (target)
                act(target);
        });
        return;
    }
    if (qobject_cast<QMessageBox*>(w) || now - firstSeen_ > kDialogGrace) {
        unanswered_ << describe(w);
        handled_.append(w);
        dismiss(w);
    }
}

}  // namespace test_support
