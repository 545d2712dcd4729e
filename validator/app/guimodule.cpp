#include "guimodule.h"

#include <dlfcn.h>
#include <QFile>

#include "platform/paths.h"

namespace validator {

QString guiModulePath() {
    return platform::executableFolder() + QStringLiteral("tramellehtml-gui.so");
}

void* guiFunction(const char* name) {
    static void* module = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        module = ::dlopen(QFile::encodeName(guiModulePath()).constData(), RTLD_NOW | RTLD_LOCAL);
    }
    return module ? ::dlsym(module, name) : nullptr;
}

}  // namespace validator
