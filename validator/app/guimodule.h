#pragma once
// tramellehtml starts once per page checked, so it does not link the widget libraries: loading
// them costs more than a whole check. What needs widgets (message boxes on a screen, file
// dialogs, the options dialog and the configuration editor) lives in the module
// tramellehtml-gui, loaded the first time it is needed.
//
// The module exports plain C functions (declared in guiexports.h); guiFunction finds one.
#include <QString>
#include <optional>

#include "platform/messagebox.h"

namespace validator {

// A function of the module (beside the full program, <executable folder>/tramellehtml-gui.so), or
// nullptr when the module or the function cannot be loaded.
void* guiFunction(const char* name);

// The full program's screen presenter of message boxes (platform::setScreenPresenter): the box
// shown by the module; nothing when the module cannot be loaded.
std::optional<platform::BoxAnswer> showBoxThroughModule(platform::BoxKind kind, const QString& caption,
                                                        const QString& text, platform::BoxButtons buttons,
                                                        QWidget* parent);

}  // namespace validator
