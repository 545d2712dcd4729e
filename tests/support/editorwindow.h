#pragma once
// The editor as users get it, for one test: its own folders, the main window with every feature
// installed, shown offscreen; boxes recorded, modal windows answered or caught.
#include <QStringList>
#include <memory>

#include "boxrecorder.h"
#include "modals.h"
#include "sandbox.h"

namespace shell {
class MainWindow;
}

namespace test_support {

class EditorWindow {
public:
    explicit EditorWindow(Sandbox::Seed seed = Sandbox::Seed::ProgramFolder);
    ~EditorWindow();

    // Makes and shows the window; nullptr when it could not be shown.
    shell::MainWindow* start(const QStringList& arguments = {});
    // Closes the window (with its questions) and deletes it.
    void stop();
    shell::MainWindow* window() const { return window_.get(); }
    // The help topics asked for since the window started, in order.
    QStringList helpTopics;
    // A help topic is about to be asked for: when its page is not written, the box that says so
    // is answered.
    static void expectHelp(const QString& topic);
    // The help pages of topics, and the pictures they show, that are not in the help folder.
    static QStringList missingHelpFiles(const QStringList& topics);

    Sandbox sandbox;
    BoxRecorder boxes;
    ModalAnswers modals;

private:
    std::unique_ptr<shell::MainWindow> window_;
};

}  // namespace test_support
