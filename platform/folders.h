#pragma once
// Where the suite's files live, in plain C++ (paths.h gives the same folders as QString): the
// user's program folder, the installed resources, the executable's folder and the registry's.
// Every folder ends with "/".
#include <string>
#include <string_view>

namespace platform {

// $TRAMELLE_HOME when set, else $XDG_CONFIG_HOME/tramelle (~/.config/tramelle).
std::string programFolderPath();

// $TRAMELLE_RESOURCES when set, else <executable folder>/../share/tramelle.
std::string resourcesFolderPath();

// The folder of the running executable.
std::string executableFolderPath();

// $TRAMELLE_REGISTRY when set, else $XDG_CONFIG_HOME/tramelle/registry.
std::string registryFolderPath();

// The path made absolute against the current folder, with "." and ".." steps, doubled separators
// and a separator at the end taken out.
std::string absoluteCleanPath(std::string_view path);

// Whether two paths name the same file to a program of the Windows suite: both made absolute and
// clean, then compared without regard to case (UTF-8 paths; other bytes compare as they are).
bool samePathIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform
