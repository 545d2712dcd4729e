#pragma once
// Qt's own texts in French: the file, colour and print dialogs, the overwrite question, the text
// fields' context menus, the docks' title buttons, and the editor control's texts. They come from
// the system's Qt translations (Debian: qt6-translations-l10n, libqscintilla2-qt6-l10n).
#include <QStringList>

namespace platform {

// Whether the user's desktop speaks French (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
bool desktopSpeaksFrench();

// Installs Qt's French catalogues (qtbase_fr and, when installed, qscintilla_fr) into the running
// application, before any window is built: texts are translated when widgets are made. Returns
// the catalogues loaded; a missing one is skipped and Qt then speaks English.
QStringList installFrenchQtTexts();

}  // namespace platform
