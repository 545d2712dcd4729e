#pragma once
// What every test of the editor's window needs: its own folders, and a watch for boxes nobody
// answered, so a fault shows as a failed count instead of a test that waits for a click forever.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/messagebox.h"
#include "shell/mainwindow.h"

namespace editor_tests {

// Points the program folder, the registry, the desktop folders and the runtime folder of the
// editor (and of the validator it starts) into root.
inline void isolateEditorFolders(const QString& root) {
    qputenv("TRAMELLE_HOME", (root + "/home").toUtf8());
    qputenv("TRAMELLE_REGISTRY", (root + "/registry").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/run").toUtf8());
    QDir().mkpath(root + "/run");
    QFile::setPermissions(root + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Dismisses and counts, every 20 ms, a message box that no queued answer took. The timer belongs
// to parent and stops with it.
inline QTimer* guardAgainstUnexpectedBoxes(QObject* parent, int* unexpected) {
    auto* guard = new QTimer(parent);
    guard->setInterval(20);
    QObject::connect(guard, &QTimer::timeout, parent, [unexpected] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++*unexpected;
            box->reject();
        }
    });
    guard->start();
    return guard;
}

// What the tests of the window share: a fresh folder for each test function, the boxes asked, and
// the window under test. A test class calls beginTest() from init() and endTest() from cleanup();
// the watchers object holds every timer of the test and is deleted by the test before endTest().
class WindowTestBase : public QObject {
protected:
    bool beginTest(QObject* watchers) {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            return false;
        isolateEditorFolders(dir->path());
        QDir().mkpath(path("home"));
        boxes.clear();
        openedUrls.clear();
        unexpectedBoxes = 0;
        platform::setBoxObserver([this](const platform::ShownBox& box) { boxes.append(box); });
        boxGuard = guardAgainstUnexpectedBoxes(watchers, &unexpectedBoxes);
        return true;
    }
    // Closes the window; the caller then checks that no box went unanswered.
    void endTest() {
        boxGuard = nullptr;
        window.reset();
        platform::setBoxObserver(nullptr);
    }

    QString path(const QString& relative) const { return dir->filePath(relative); }
    QString cfg() const { return path("home/tramelle.cfg"); }
    // Writes bytes under the test's folder, creating folders; the full path, empty on failure.
    QString write(const QString& relative, const QByteArray& bytes) {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(bytes);
        return full;
    }
    QStringList boxTexts() const {
        QStringList texts;
        for (const auto& b : boxes) texts << b.text;
        return texts;
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<shell::MainWindow> window;
    QList<platform::ShownBox> boxes;
    QList<QUrl> openedUrls;
    QTimer* boxGuard = nullptr;
    int unexpectedBoxes = 0;
};

}  // namespace editor_tests
