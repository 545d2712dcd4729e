#pragma once
// Site tools: site definitions, page link analysis, the site map of the " Site " view, site-wide search and replace, publishing and statistics.
namespace shell {
class EditorHost;
}

namespace site {

// Gives this folder's commands their handlers and fills the parts of the window it owns.
void install(shell::EditorHost& host);

}  // namespace site
