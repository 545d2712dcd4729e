#pragma once
// What every test of the editor's window needs: its own folders, and a watch for boxes nobody
// answered, so a fault shows as a failed count instead of a test that waits for a click forever.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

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

}  // namespace editor_tests
