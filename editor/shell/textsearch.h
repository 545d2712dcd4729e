#pragma once
// Searching and replacing in a page's text. The editor control folds only ASCII letters when it
// ignores case; French text needs "é" to find "É", so searches run here on the text itself.
#include <QString>
#include <optional>

namespace shell {

// Search options, as the find and replace dialogs set them.
enum SearchOption { MatchCase = 1, WholeWords = 2, RegularExpression = 4 };

struct TextMatch {
    qsizetype start;
    qsizetype length;
};

// The first match at or after from. A regular expression that does not compile matches nothing;
// "^" and "$" match at every line's start and end.
std::optional<TextMatch> findInText(const QString& text, qsizetype from, const QString& searched,
                                    int options);

struct Replaced {
    QString text;  // the text from `from` on, with every match replaced
    int count = 0;
    qsizetype end = 0;  // in `text`, just after the last replacement (0 when none)
};

// Replaces every match from `from` on. Each search resumes after the previous match, so a
// replacement that contains the searched text is never searched again; after an empty match the
// search resumes one character further, so every search ends.
Replaced replaceAllInText(const QString& text, qsizetype from, const QString& searched,
                          const QString& replacement, int options);

}  // namespace shell
