#pragma once
// The keys of tramelle.cfg that the form, rule and gradient wizards read and write.
#include "shell/settings.h"

namespace wizards::keys {

// The recipient address first shown by the e-mail form (the page properties keep it too).
inline constexpr shell::SettingKey kEmail{"options", "Email", ""};
// The form-to-mail script that e-mails a form's data; a user with a script on a server of their
// own puts its address here.
inline constexpr shell::SettingKey kFormMailScript{
    "formulaires", "script", "https://tramelle.vaudrel.example/utilisateurs_tramelle/formmail.pl"};
// The colour of the horizontal rule, as a colour name.
inline constexpr shell::SettingKey kRuleColour{"colors", "bar", "clgray"};
// The start and end colours of gradient text, as colour names.
inline constexpr shell::SettingKey kGradientStart{"degrade", "couleur1", "$00E31CE3"};
inline constexpr shell::SettingKey kGradientEnd{"degrade", "couleur2", "$00E3E916"};

}  // namespace wizards::keys
