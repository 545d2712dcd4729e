#pragma once
// Site tools: site definitions, page link analysis, the site map of the " Site " view, site-wide search and replace, publishing and statistics.
namespace shell {
class EditorHost;
}

namespace site {

// Gives this folder's commands their handlers and fills the parts of the window it owns.
void install(shell::EditorHost& host);

// Opens the site definition dialog; with addSite, a new site is added once it shows. Whether it
// was confirmed.
bool defineSites(shell::EditorHost& host, bool addSite = false);

}  // namespace site
