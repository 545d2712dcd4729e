/*
 * Builds one test's editor. The sandbox of private folders is made first, and start then creates
 * the main window, installs every feature, shows it and waits until it is exposed. start also
 * clears helpTopics and records into it each topic the host announces. The destructor calls stop,
 * so the window is deleted before the sandbox, box recorder and modal answers it was made with.
 */
#include "editorwindow.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include "installfeatures.h"
#include "platform/messagebox.h"
#include "shell/editorhost.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"

namespace test_support {

EditorWindow::EditorWindow(Sandbox::Seed seed) : sandbox(seed) {}

EditorWindow::~EditorWindow() {
    stop();
}

shell::MainWindow* EditorWindow::start(const QStringList& arguments) {
    window_ = std::make_unique<shell::MainWindow>(arguments);
    editor::installFeatures(*window_);
    helpTopics.clear();
    QObject::connect(&window_->host(), &shell::EditorHost::helpTopicShown, &window_->host(),
                     [this](const QString& topic) { helpTopics << topic; });
    window_->show();
    // Returns nullptr when the window never became exposed, for the caller to check.
    if (!QTest::qWaitForWindowExposed(window_.get()))
        return nullptr;
    return window_.get();
}

void EditorWindow::expectHelp(const QString& topic) {
    // A topic whose page is missing makes the program show a box, so an Ok answer is queued for
    // that box.
    if (!QFileInfo(shell::HelpWindow::folder() + topic).isFile())
        platform::answerNextBox(platform::BoxAnswer::Ok);
}

void EditorWindow::stop() {
    window_.reset();
}

QStringList EditorWindow::missingHelpFiles(const QStringList& topics) {
    // Each <img src="..."> in a page names a picture relative to the help folder.
    static const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    QStringList missing;
    for (const QString& topic : topics) {
        const QString page = shell::HelpWindow::folder() + topic;
        if (!QFileInfo(page).isFile()) {
            missing << page;
            continue;
        }
        const QString text = QString::fromUtf8(Sandbox::read(page));
        for (auto it = picture.globalMatch(text); it.hasNext();) {
            const QString file = shell::HelpWindow::folder() + it.next().captured(1);
            if (!QFileInfo(file).isFile())
                missing << file;
        }
    }
    return missing;
}

}  // namespace test_support
