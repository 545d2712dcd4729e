#pragma once
// Whether a program without an application object can show windows to somebody: a display is
// named and the Qt platform is not one that draws nowhere. Plain C++, for the validator's programs,
// which decide this before (or without) loading any widget library.
#include <cstdlib>
#include <string_view>

namespace platform {

inline bool displayAvailable() {
    if (const char* platformName = std::getenv("QT_QPA_PLATFORM")) {
        const std::string_view name(platformName);
        if (name.starts_with("offscreen") || name.starts_with("minimal"))
            return false;
    }
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace platform
