/*
 * Runs the command line's two dialogs through functions looked up by name in the widget module,
 * and shows one error box when the lookup finds nothing.
 */
#include "dialogs.h"

#include "platform/messagebox.h"
#include "validator/app/guiexports.h"
#include "validator/app/guimodule.h"

namespace validator {

namespace {

bool notAvailable() {
    platform::error(QStringLiteral("Verimot: Dialog Box Error"),
                    QStringLiteral("The dialog box could not be opened."));
    return false;
}

// The dialogs live in the widget module; without it they are not available.
bool runInModule(const char* function, Options& options, CfgStore& store) {
    const auto run = reinterpret_cast<TramelleRunDialog>(guiFunction(function));
    // Without the function, the error box is shown and false returned; otherwise the result is
    // true when the dialog function returns nonzero.
    return run ? run(&options, &store) != 0 : notAvailable();
}

}  // namespace

bool runOptionsDialog(Options& options, CfgStore& store) {
    return runInModule(kTramelleOptionsDialog, options, store);
}
bool runConfigurationEditor(Options& options, CfgStore& store) {
    return runInModule(kTramelleConfigurationEditor, options, store);
}

}  // namespace validator
