#pragma once
// The main window with its preview and page check, offscreen, in a temporary home seeded like a
// first start (so the validator's configuration file is there) with its own registry and runtime
// folder. Boxes are answered through the box layer's seam and recorded; a box nobody expected is
// dismissed and counted, so a fault never leaves a test waiting for a click.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "editor_sandbox.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "preview/preview.h"
#include "shell/mainwindow.h"

class PreviewSandbox {
public:
    PreviewSandbox() {
        editor_tests::isolateEditorFolders(dir.path());
        platform::seedProgramFolder();
        platform::setBoxObserver([this](const platform::ShownBox& box) { boxes.append(box); });
        watchers = std::make_unique<QObject>();
        editor_tests::guardAgainstUnexpectedBoxes(watchers.get(), &unexpectedBoxes);
    }
    ~PreviewSandbox() {
        watchers.reset();
        window.reset();
        platform::setBoxObserver(nullptr);
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString write(const QString& relative, const QByteArray& bytes) const {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(bytes);
        return full;
    }
    // A shell script made executable.
    QString script(const QString& relative, const QByteArray& body) const {
        const QString full = write(relative, "#!/bin/sh\n" + body);
        QFile::setPermissions(full, QFile::permissions(full) | QFile::ExeOwner);
        return full;
    }
    static QByteArray readBytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void setting(const QString& section, const QString& key, const QString& value) const {
        platform::ProfileFile(path("home/tramelle.cfg")).writeString(section, key, value);
    }
    QString setting(const QString& section, const QString& key) const {
        return platform::ProfileFile(path("home/tramelle.cfg")).readString(section, key);
    }

    shell::MainWindow* start() {
        window = std::make_unique<shell::MainWindow>();
        features = preview::install(*window);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window.get();
    }

    // Runs act on the next modal dialog as soon as it is up.
    void onNextModal(std::function<void(QWidget*)> act) {
        auto* timer = new QTimer(watchers.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && !qobject_cast<QMessageBox*>(w)) {
                timer->stop();
                timer->deleteLater();
                act(w);
            }
        });
        timer->start();
    }

    QStringList boxTexts() const {
        QStringList texts;
        for (const auto& b : boxes) texts << b.text;
        return texts;
    }

    QTemporaryDir dir;
    std::unique_ptr<QObject> watchers;
    std::unique_ptr<shell::MainWindow> window;
    preview::PreviewFeatures* features = nullptr;
    QList<platform::ShownBox> boxes;
    int unexpectedBoxes = 0;
};
