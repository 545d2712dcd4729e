/*
 * Reads one registry key from a hive file with plain std::string work, outside the registry layer.
 * The result is Read, Missing or Unsure. Unsure is returned whenever this reading could differ
 * from the registry layer's, and on a failed read of the file. Such cases are invalid UTF-8, a
 * non-ASCII key path, section or value name, or a trimmed line starting with a byte of 0x80 or
 * above. The key's value lines are kept as views into the text that KeyValues stores.
 */
#include "registryread.h"

#include "ascii.h"
#include "cp1252.h"
#include "filebytes.h"
#include "folders.h"

namespace platform {

namespace {

// Hive files are small; anything larger is read by the registry layer.
constexpr std::size_t kLargestHive = 4 * 1024 * 1024;

bool isBlank(char c) {
    // CR and LF are not blanks here; nextLine() handles them as line ends.
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isAscii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The next line of text from position, cut at CR LF, CR or LF.
std::string_view nextLine(std::string_view text, std::size_t* position) {
    const std::size_t start = *position;
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    // The last line has no terminator, so the position moves to the end.
    if (end == text.size()) {
        *position = text.size();
        return text.substr(start);
    }
    *position = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    return text.substr(start, end - start);
}

std::string_view normalizedKey(std::string_view key) {
    while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
    while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
    return key;
}

}  // namespace

std::string hiveFilePath(Hive hive) {
    switch (hive) {
        case Hive::CurrentUser:
            return registryFolderPath() + "HKEY_CURRENT_USER.ini";
        case Hive::LocalMachine:
            return registryFolderPath() + "HKEY_LOCAL_MACHINE.ini";
        case Hive::ClassesRoot:
            return registryFolderPath() + "HKEY_CLASSES_ROOT.ini";
    }
    return {};
}

std::optional<std::string_view> KeyValues::find(std::string_view name) const {
    // Returns the first value whose name matches, ignoring ASCII case. Later duplicates are never
    // returned.
    for (const auto& [valueName, value] : values)
        if (asciiEqualNoCase(valueName, name))
            return value;
    return std::nullopt;
}

KeyRead findRegistryKey(std::string text, std::string_view keyPath, KeyValues* out) {
    out->values.clear();
    // The text is moved into out first, so the stored value views point into out->text and live as
    // long as out does.
    out->text = std::move(text);
    const std::string_view whole = out->text;
    const std::string_view key = normalizedKey(keyPath);
    if (!isValidUtf8(whole) || !isAscii(key))
        return KeyRead::Unsure;
    bool inKey = false;
    bool found = false;
    std::size_t position = 0;
    while (position < whole.size()) {
        const std::string_view line = nextLine(whole, &position);
        const std::string_view bare = trimmed(line);
        // The registry layer trims blanks beyond ASCII too; such a line is left to it.
        if (!bare.empty() && static_cast<unsigned char>(bare.front()) >= 0x80)
            return KeyRead::Unsure;
        // A line counts as a header only when it starts with '[' and holds a ']'. "[abc" alone is
        // read like any other line.
        if (!bare.empty() && bare.front() == '[' && bare.find(']') != std::string_view::npos) {
            // A header: the key's section ends at the next one, whatever it names.
            if (inKey)
                break;
            // The name is the text between '[' and the first ']', trimmed of blanks.
            const std::string_view name = trimmed(bare.substr(1, bare.find(']') - 1));
            if (!isAscii(name))
                return KeyRead::Unsure;
            inKey = asciiEqualNoCase(name, key);
            found = found || inKey;
            continue;
        }
        if (!inKey)
            continue;
        // '=' is searched in the untrimmed line, so the value keeps its blanks. For example, "Name
        // = x " gives name "Name" and value " x ".
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string_view name = trimmed(line.substr(0, eq));
        // A name starting with ';' is a comment line and is skipped.
        if (!name.empty() && name.front() == ';')
            continue;
        if (!isAscii(name))
            return KeyRead::Unsure;
        out->values.emplace_back(name, line.substr(eq + 1));
    }
    return found ? KeyRead::Read : KeyRead::Missing;
}

KeyRead readRegistryKey(Hive hive, std::string_view keyPath, KeyValues* out) {
    std::string text;
    // Files larger than kLargestHive are not read here.
    switch (readFileBytes(hiveFilePath(hive), kLargestHive, &text)) {
        case FileRead::Read:
            return findRegistryKey(std::move(text), keyPath, out);
        case FileRead::Missing:
            return KeyRead::Missing;
        case FileRead::Failed:
            // A failed read falls through to Unsure.
            break;
    }
    return KeyRead::Unsure;
}

}  // namespace platform
