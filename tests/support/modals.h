#pragma once
// Answers the program's modal windows and popup menus as a user would, and catches the ones
// nobody answers. Each modal window that comes up (a message box or any dialog) goes to the first
// queued answer that wants it. A message box that no answer wants is closed at once and recorded;
// a dialog that no answer wants is closed after a short grace (the test may be driving it itself)
// and recorded by its name. A test checks unanswered() at its end, so a forgotten dialog fails
// the test by name within seconds instead of leaving it waiting for a click.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

class QMenu;
class QTimer;
class QWidget;

namespace test_support {

class ModalAnswers : public QObject {
    Q_OBJECT
public:
    ModalAnswers();
    ~ModalAnswers() override;

    // The next modal window, whatever it is, goes to act.
    void onNext(std::function<void(QWidget*)> act);
    // The next modal window whose object name is name goes to act.
    void onNext(const QString& name, std::function<void(QWidget*)> act);
    // The next modal window that is not a message box goes to act.
    void onNextDialog(std::function<void(QWidget*)> act);
    // The next popup menu goes to act.
    void onNextPopup(std::function<void(QMenu*)> act);

    // Windows closed because nobody answered them ("objectName (title)").
    QStringList unanswered() const { return unanswered_; }
    // Queued answers that no window took yet.
    int waiting() const { return int(answers_.size()); }
    // Drops the queued answers and the record (between the steps of one test).
    void reset();

private:
    struct Answer {
        std::function<bool(QWidget*)> wants;
        std::function<void(QWidget*)> act;
    };
    void look();

    QTimer* timer_;
    std::vector<Answer> answers_;
    std::vector<std::function<void(QMenu*)>> popupAnswers_;
    QList<QPointer<QWidget>> handled_;
    QPointer<QWidget> waitingSince_;
    qint64 firstSeen_ = 0;
    QStringList unanswered_;
};

}  // namespace test_support
