// The tramellehtml-gui module: everything of the validator that needs widgets. It carries its own
// copy of the platform layer with the real widget message boxes.
#include <QApplication>
#include <QFileDialog>

#include "platform/messagebox.h"
#include "validator/app/guiexports.h"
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
    return validator::dialogs::runOptionsDialog(*static_cast<validator::Options*>(options),
                                                *static_cast<validator::CfgStore*>(store));
}

extern "C" __attribute__((visibility("default"))) int tramellehtml_gui_configuration_editor(void* options,
                                                                                            void* store) {
    platform::setBoxPolicy(platform::BoxPolicy{false, true});
    validator::dialogs::DialogEnvironment environment;
    environment.loadDefaultConfiguration = false;
    return validator::dialogs::runConfigurationEditor(
        *static_cast<validator::CfgStore*>(store), *static_cast<validator::Options*>(options), environment);
}
