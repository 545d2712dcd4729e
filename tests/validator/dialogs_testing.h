#pragma once
// What the tests of the validator's dialogs share: a private registry and folder per test, the
// boxes shown (answered through the box layer's seam or with their safe answer), the real file
// dialogs answered through their widgets, and small configuration files written by the store.
#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "platform/messagebox.h"
#include "validator/core/cfgstore.h"

namespace dialogtest {

// Every box shown, in order. Unanswered boxes get their safe answer (there is no screen).
class BoxRecorder {
public:
    BoxRecorder() {
        platform::setBoxPolicy({.frenchButtons = false, .printWhenNoScreen = true});
        platform::setBoxObserver([this](const platform::ShownBox& box) { boxes.push_back(box); });
    }
    ~BoxRecorder() { platform::setBoxObserver(nullptr); }
    void answer(platform::BoxAnswer a) { platform::answerNextBox(a); }
    QStringList captions() const {
        QStringList c;
        for (const auto& b : boxes) c << b.caption;
        return c;
    }
    const platform::ShownBox* last() const { return boxes.empty() ? nullptr : &boxes.back(); }
    bool sawText(const QString& text) const {
        for (const auto& b : boxes)
            if (b.text == text)
                return true;
        return false;
    }
    std::vector<platform::ShownBox> boxes;
};

// What the file dialog looked like when it was answered.
struct SeenFileDialog {
    bool shown = false;
    QString title;
    QStringList filters;
    QString selectedFilter;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

// Answers the next file dialog that opens: chooses path, or cancels when path is empty.
inline void answerFileDialog(const QString& path, SeenFileDialog* seen) {
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [path, seen, poll](int triesLeft) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                QTimer::singleShot(10, [poll, triesLeft] { (*poll)(triesLeft - 1); });
            return;
        }
        if (seen) {
            seen->shown = true;
            seen->title = dialog->windowTitle();
            seen->filters = dialog->nameFilters();
            seen->selectedFilter = dialog->selectedNameFilter();
            seen->mode = dialog->acceptMode();
        }
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    };
    QTimer::singleShot(0, [poll] { (*poll)(500); });
}

// Runs action once the next modal window of type W is open (the dialog's own exec loop). The
// watch ends with scope, so that it cannot reach into a later test.
template <typename W>
void whenModalOpens(QObject* scope, std::function<void(W*)> action) {
    auto poll = std::make_shared<std::function<void(int)>>();
    QPointer<QObject> guard(scope);
    *poll = [action, poll, guard](int triesLeft) {
        if (!guard)
            return;
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            action(w);
            return;
        }
        if (triesLeft > 0)
            QTimer::singleShot(10, guard, [poll, triesLeft] { (*poll)(triesLeft - 1); });
    };
    QTimer::singleShot(0, scope, [poll] { (*poll)(500); });
}

// A private registry for the test (the options and the App Paths key live there).
class TestFolders {
public:
    TestFolders() { qputenv("TRAMELLE_REGISTRY", registry.path().toUtf8()); }
    ~TestFolders() { qunsetenv("TRAMELLE_REGISTRY"); }
    QString file(const QString& name) const { return files.filePath(name); }

    QTemporaryDir registry;
    QTemporaryDir files;
};

// Adds a user entry through the store; the test's fixtures are made the way the editor makes them.
inline int addEntry(validator::CfgStore& store, int table, const QByteArray& name, int category = 1,
                    std::array<std::int32_t, 5> options = {-1, -1, -1, -1, 0}) {
    validator::EntryTemplate t;
    t.name = name;
    t.category = table == validator::kCategoryTable ? -1 : category;
    t.options = options;
    const int id = store.addEntry(table, t);
    if (id < 0)
        qFatal("could not add a fixture entry");
    return id;
}

}  // namespace dialogtest
