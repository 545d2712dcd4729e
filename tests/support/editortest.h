#pragma once
// The base of the editor's QtTest classes: each test function gets fresh private folders and its
// own window, with its boxes recorded and its modal windows answered or caught. A test class
// calls beginTest() from init() and endTest() from cleanup().
#include <QtTest>
#include <memory>

#include "editorwindow.h"
#include "shell/mainwindow.h"

namespace test_support {

class EditorTestCase : public QObject {
protected:
    void beginTest(Sandbox::Seed seed = Sandbox::Seed::Nothing) {
        env = std::make_unique<EditorWindow>(seed);
        QVERIFY(env->sandbox.isValid());
    }
    // Closes the window; the test fails, naming them, when modal windows went unanswered.
    void endTest() {
        const QStringList unanswered = env->modals.unanswered();
        env.reset();
        QVERIFY2(unanswered.isEmpty(), qPrintable(QStringLiteral("unanswered: ") + unanswered.join(", ")));
    }

    shell::MainWindow* start(const QStringList& arguments = {}) { return env->start(arguments); }
    shell::MainWindow* window() const { return env->window(); }
    void restart() {
        env->stop();
        env->start();
    }

    QString path(const QString& relative) const { return env->sandbox.path(relative); }
    QString write(const QString& relative, const QByteArray& bytes) const {
        return env->sandbox.write(relative, bytes);
    }
    static QByteArray readBytes(const QString& file) { return Sandbox::read(file); }
    QString cfg() const { return env->sandbox.settingsFile(); }
    void setting(const QString& section, const QString& key, const QString& value) const {
        env->sandbox.setSetting(section, key, value);
    }
    QString setting(const QString& section, const QString& key) const {
        return env->sandbox.setting(section, key);
    }
    QStringList boxTexts() const { return env->boxes.texts(); }
    QList<platform::ShownBox>& boxes() const { return env->boxes.boxes; }
    void onNextModal(std::function<void(QWidget*)> act) const { env->modals.onNext(std::move(act)); }
    void onNextDialog(std::function<void(QWidget*)> act) const { env->modals.onNextDialog(std::move(act)); }
    void onNextModal(const QString& name, std::function<void(QWidget*)> act) const {
        env->modals.onNext(name, std::move(act));
    }
    void onNextPopup(std::function<void(QMenu*)> act) const { env->modals.onNextPopup(std::move(act)); }

    std::unique_ptr<EditorWindow> env;
};

}  // namespace test_support
