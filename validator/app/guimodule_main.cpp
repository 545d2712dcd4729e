// The tramellehtml-gui module: everything of the validator that needs widgets. It carries its own
// copy of the platform layer with the real widget message boxes.
#include <QApplication>
#include <QFileDialog>
#include <memory>

#include "platform/localchannel.h"
#include "platform/messagebox.h"
#include "platform/qttranslations.h"
#include "platform/registry.h"
#include "validator/app/guiexports.h"
#include "validator/core/options.h"
#include "validator/dialogs/dialogs.h"

namespace {

QString textOf(const char16_t* text, int length) {
    return QString::fromUtf16(text, length);
}

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tramellehtml";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the process ends
    // Qt's own dialogs (file chooser, its questions) speak French on a French desktop when the
    // validator itself speaks French; a validator set to English stays English throughout.
    const auto language = platform::Registry::read(platform::Hive::CurrentUser,
                                                   QString::fromLatin1(validator::Options::kUserKey),
                                                   QStringLiteral("Language"));
    if (language && language->trimmed() == QStringLiteral("1") && platform::desktopSpeaksFrench())
        platform::installFrenchQtTexts();
}

// Marks this process as the running instance while it lives (see kInstanceClass).
class RunningInstanceMark {
public:
    RunningInstanceMark() {
        QObject::connect(&listener_, &platform::LocalChannelListener::messageReceived, [](quint32 message) {
            QWidget* dialog = QApplication::activeModalWidget();
            if (message != kBringToFront || !dialog)
                return;
            dialog->showNormal();
            dialog->raise();
            dialog->activateWindow();
        });
        listener_.listen(QString::fromLatin1(kInstanceClass));
    }

private:
    platform::LocalChannelListener listener_;
};

// A dialog opens only on a screen (dialogs.cpp); only then is there an instance to mark.
std::unique_ptr<RunningInstanceMark> markRunningInstance() {
    if (!platform::hasScreen())
        return nullptr;
    ensureApplication();
    return std::make_unique<RunningInstanceMark>();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int tramellehtml_gui_show_box(
    int kind, const char16_t* caption, int captionLength, const char16_t* text, int textLength, int buttons) {
    ensureApplication();  // a box is a widget: the first one of the process needs the application
    platform::setBoxPolicy(platform::BoxPolicy{false, false});
    return int(platform::showBox(platform::BoxKind(kind), textOf(caption, captionLength),
                                 textOf(text, textLength), platform::BoxButtons(buttons)));
}

extern "C" __attribute__((visibility("default"))) int tramellehtml_gui_open_file(
    const char16_t* title, int titleLength, const char16_t* filters, int filtersLength, char16_t* path,
    int capacity) {
    ensureApplication();
    const QString chosen = QFileDialog::getOpenFileName(nullptr, textOf(title, titleLength), QString(),
                                                        textOf(filters, filtersLength));
    if (chosen.isEmpty() || chosen.size() >= capacity)
        return 0;
    std::copy(chosen.utf16(), chosen.utf16() + chosen.size(), path);
    return int(chosen.size());
}

extern "C" __attribute__((visibility("default"))) int tramellehtml_gui_options_dialog(void* options,
                                                                                      void* store) {
    platform::setBoxPolicy(platform::BoxPolicy{false, true});
    const auto mark = markRunningInstance();
    return validator::dialogs::runOptionsDialog(*static_cast<validator::Options*>(options),
                                                *static_cast<validator::CfgStore*>(store));
}

extern "C" __attribute__((visibility("default"))) int tramellehtml_gui_configuration_editor(void* options,
                                                                                            void* store) {
    platform::setBoxPolicy(platform::BoxPolicy{false, true});
    const auto mark = markRunningInstance();
    validator::dialogs::DialogEnvironment environment;
    environment.loadDefaultConfiguration = false;
    return validator::dialogs::runConfigurationEditor(
        *static_cast<validator::CfgStore*>(store), *static_cast<validator::Options*>(options), environment);
}
