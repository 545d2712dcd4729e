#pragma once
// The form wizards, lists, rules, text look and simple insertions, media, gradient text and
// special characters.
namespace shell {
class EditorHost;
}

namespace wizards {

void installFormWizards(shell::EditorHost& host);

}  // namespace wizards
