#include "folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string homeFolder() {
    std::string home = environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    }
    return home.empty() ? std::string("/") : absoluteCleanPath(home);
}

std::string configFolder() {
    const std::string config = environment("XDG_CONFIG_HOME");
    return config.empty() ? withSlash(homeFolder()) + ".config" : absoluteCleanPath(config);
}

std::string currentFolder() {
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (buffer.size() > (1u << 20))
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

}  // namespace

std::string absoluteCleanPath(std::string_view path) {
    std::string whole =
        path.empty() || path.front() != '/' ? currentFolder() + "/" + std::string(path) : std::string(path);
    std::vector<std::string_view> steps;
    std::string_view rest = whole;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            if (!steps.empty())
                steps.pop_back();
            continue;
        }
        steps.push_back(step);
    }
    std::string clean;
    for (const std::string_view step : steps) clean.append("/").append(step);
    return clean.empty() ? std::string("/") : clean;
}

std::string programFolderPath() {
    const std::string home = environment("TRAMELLE_HOME");
    if (!home.empty())
        return withSlash(absoluteCleanPath(home));
    return withSlash(configFolder() + "/tramelle");
}

std::string executableFolderPath() {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return withSlash(currentFolder());
    const std::string exe(buffer.data(), std::size_t(length));
    return withSlash(exe.substr(0, exe.rfind('/')));
}

std::string resourcesFolderPath() {
    const std::string explicitFolder = environment("TRAMELLE_RESOURCES");
    if (!explicitFolder.empty())
        return withSlash(absoluteCleanPath(explicitFolder));
    return withSlash(absoluteCleanPath(executableFolderPath() + "../share/tramelle"));
}

std::string registryFolderPath() {
    const std::string explicitFolder = environment("TRAMELLE_REGISTRY");
    if (!explicitFolder.empty())
        return withSlash(absoluteCleanPath(explicitFolder));
    return configFolder() + "/tramelle/registry/";
}

}  // namespace platform
