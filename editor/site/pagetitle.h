#pragma once
// Page titles as the site map reads and writes them, and the labels of its boxes. Plain text in and
// out; the title search ignores letter case, the title itself keeps its own.
#include <QString>
#include <optional>

namespace site {

// The text between the first "<title>" and the first "</title>" when the first comes before the
// second; empty otherwise.
QString pageTitle(const QString& text);

// The text with its title set to title: the text between "<title>" and "</title>" replaced, or,
// for a page without a title, a title element put right after "<head>" on a line of its own
// (lineBreak is the page's own). Nothing when the page has neither, or when title is empty and the
// page has no title to change.
std::optional<QString> textWithTitle(const QString& text, const QString& title, const QString& lineBreak);

// The HTML 4.0 entities of accented letters and signs (Latin-1) turned back into characters, as
// "&Retour vers caractères accentués" does: the 78 entities of the conversion list and "&Aelig;".
QString charactersFromEntities(const QString& text);

// At most 200 characters: a longer text is cut to its first 199 followed by "..".
QString cutLabel(const QString& text);

// The label of a linked page's box: its title when its file exists and has one, else the link's
// name part (after its last backslash or colon) for an existing file, or the whole link; in lower
// case but for a title, entities turned into characters, cut to 200 characters.
// pageText is the linked page's text, or nothing when its file does not exist.
QString boxLabel(const QString& link, const std::optional<QString>& pageText);

// The home box's label: the home page's file name without its extension.
QString homeLabel(const QString& homePath);

}  // namespace site
