#include "folders.h"

#include <locale.h>
#include <pwd.h>
#include <unistd.h>
#include <wctype.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ascii.h"
#include "cp1252.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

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

fs::path currentFolder() {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    return error ? fs::path("/") : folder;
}

// The characters of a path, one at a time; a byte that starts no UTF-8 sequence stands for
// itself, beyond every character, so that it only ever equals the same byte.
class Characters {
public:
    explicit Characters(std::string_view text)
        : at_(reinterpret_cast<const unsigned char*>(text.data())), end_(at_ + text.size()) {}
    bool atEnd() const { return at_ == end_; }
    char32_t next() {
        char32_t character = 0;
        const int length = decodeUtf8(at_, end_, &character);
        if (length == 0)
            return 0x110000 + *at_++;
        at_ += length;
        return character;
    }

private:
    const unsigned char* at_;
    const unsigned char* end_;
};

// A character in lower case: ASCII letters directly, every other character through the C
// library's Unicode tables.
char32_t lowerCase(char32_t c) {
    if (c < 0x80)
        return char32_t(asciiLower(char(c)));
    static const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    if (!unicode || c > 0x10FFFF)
        return c;
    return char32_t(::towlower_l(wint_t(c), unicode));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    Characters left(a), right(b);
    while (!left.atEnd() && !right.atEnd()) {
        const char32_t x = left.next(), y = right.next();
        if (x != y && lowerCase(x) != lowerCase(y))
            return false;
    }
    return left.atEnd() && right.atEnd();
}

// An absolute path with no empty, "." or ".." step, which cleaning would give back as it is.
bool isAbsoluteAndClean(std::string_view path) {
    if (path.empty() || path.front() != '/')
        return false;
    for (std::size_t step = 1; step <= path.size();) {
        const std::size_t end = std::min(path.find('/', step), path.size());
        const std::string_view name = path.substr(step, end - step);
        if ((name.empty() && end < path.size()) || name == "." || name == "..")
            return false;
        step = end + 1;
    }
    return true;
}

}  // namespace

std::string absoluteCleanPath(std::string_view path) {
    // Every folder the programs find is asked for at each start; most are clean already.
    if (isAbsoluteAndClean(path)) {
        while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
        return std::string(path);
    }
    fs::path whole(path);
    if (!whole.is_absolute())
        whole = currentFolder() / whole;
    std::string clean = whole.lexically_normal().string();
    // A path that ends with a separator names the folder itself.
    while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    return clean;
}

bool samePathIgnoringCase(std::string_view a, std::string_view b) {
    return equalIgnoringCase(absoluteCleanPath(a), absoluteCleanPath(b));
}

std::string programFolderPath() {
    const std::string home = environment("TRAMELLE_HOME");
    if (!home.empty())
        return withSlash(absoluteCleanPath(home));
    return withSlash(configFolder() + "/tramelle");
}

std::string executableFolderPath() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        return withSlash(currentFolder().string());
    return withSlash(executable.parent_path().string());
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
