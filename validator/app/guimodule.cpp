/*
 * Loads the widget module beside the executable on first need and returns its exported functions
 * by name. showBoxThroughModule uses that lookup to pass a box's caption and text as UTF-16 with
 * their lengths, and turns the returned int back into a BoxAnswer.
 */
#include "guimodule.h"

#include <QLibrary>

#include "platform/paths.h"
#include "validator/app/guiexports.h"

namespace validator {

void* guiFunction(const char* name) {
    // Tried once, and kept until the process ends.
    static QLibrary module(platform::executableFolder() + QStringLiteral("tramellehtml-gui.so"));
    // The load runs on the first call only; a failed load is never retried, so every later lookup
    // gets nullptr.
    static const bool loaded = [] {
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        return module.load();
    }();
    return loaded ? reinterpret_cast<void*>(module.resolve(name)) : nullptr;
}

std::optional<platform::BoxAnswer> showBoxThroughModule(platform::BoxKind kind, const QString& caption,
                                                        const QString& text, platform::BoxButtons buttons,
                                                        QWidget*) {
    const auto show = reinterpret_cast<TramelleShowBox>(guiFunction(kTramelleShowBox));
    if (!show)
        return std::nullopt;
    return platform::BoxAnswer(show(int(kind), reinterpret_cast<const char16_t*>(caption.utf16()),
                                    int(caption.size()), reinterpret_cast<const char16_t*>(text.utf16()),
                                    int(text.size()), int(buttons)));
}

}  // namespace validator
