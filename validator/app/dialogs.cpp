#include "dialogs.h"

#include "platform/messagebox.h"

namespace validator {

namespace {

bool notAvailable() {
    platform::error(QStringLiteral("Verimot: Dialog Box Error"), QStringLiteral("The dialog box could not be opened."));
    return false;
}

}  // namespace

bool runOptionsDialog(Options&, CfgStore&) { return notAvailable(); }
bool runConfigurationEditor(Options&, CfgStore&) { return notAvailable(); }

}  // namespace validator
