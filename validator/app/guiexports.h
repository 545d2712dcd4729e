#pragma once
// The functions the tramellehtml-gui module exports (C names, so that the executable can find
// them by name). Texts cross as UTF-16 with their lengths.
#include <cstdint>

extern "C" {

// Shows a message box (platform::showBox) and returns the answer as an int of platform::BoxAnswer.
using TramelleShowBox = int (*)(int kind, const char16_t* caption, int captionLength, const char16_t* text,
                                int textLength, int buttons);
inline constexpr char kTramelleShowBox[] = "tramellehtml_gui_show_box";

// An open-file dialog; writes the chosen path (UTF-16) into path (capacity in chars) and returns its
// length, or 0 when cancelled.
using TramelleOpenFile = int (*)(const char16_t* title, int titleLength, const char16_t* filters,
                                 int filtersLength, char16_t* path, int capacity);
inline constexpr char kTramelleOpenFile[] = "tramellehtml_gui_open_file";

// The options dialog (-1) and the HTML Configuration editor (-2), run on the executable's own
// validator::Options and validator::CfgStore (the module is built from the same sources). The
// configuration is loaded already. Returns 1 when the dialog ran, 0 when it could not be opened.
using TramelleRunDialog = int (*)(void* options, void* store);
inline constexpr char kTramelleOptionsDialog[] = "tramellehtml_gui_options_dialog";
inline constexpr char kTramelleConfigurationEditor[] = "tramellehtml_gui_configuration_editor";
}

// While a dialog runs, its process is the running instance of the validator: it listens on the
// local channel of this window class, and a later start that finds it there asks it to come to the
// foreground with this message instead of opening a second dialog.
inline constexpr char kInstanceClass[] = "VERIMOTTRAMELLE";
inline constexpr std::uint32_t kBringToFront = 0;
