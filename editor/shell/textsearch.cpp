/*
 * Finds and replaces text in a page's string. findInText checks its arguments, then chooses
 * between a literal search and a regular expression from the option flags. Both paths filter their
 * hits through the same whole-word test. replaceAllInText calls findInText again and again,
 * copying the text between matches into its result.
 */
#include "textsearch.h"

#include <QRegularExpression>

namespace shell {

namespace {

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

bool isWholeWord(const QString& text, qsizetype start, qsizetype length) {
    // A word character is a letter, digit or underscore of any script. A hit is a whole word when
    // neither neighbour is one, and each end of the text counts as a non-word.
    const bool startsWord = start == 0 || !isWordCharacter(text[start - 1]);
    const qsizetype end = start + length;
    const bool endsWord = end >= text.size() || !isWordCharacter(text[end]);
    return startsWord && endsWord;
}

std::optional<TextMatch> findLiteral(const QString& text, qsizetype from, const QString& searched,
                                     int options) {
    const Qt::CaseSensitivity cs = (options & MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Each next candidate starts one character on, so overlapping hits are tried. For "ab" as a
    // whole word in "abc ab", the hit at 0 is refused because "c" follows, and the one at 4 is
    // returned.
    for (qsizetype at = text.indexOf(searched, from, cs); at >= 0; at = text.indexOf(searched, at + 1, cs))
        if (!(options & WholeWords) || isWholeWord(text, at, searched.size()))
            return TextMatch{at, searched.size()};
    return std::nullopt;
}

std::optional<TextMatch> findPattern(const QString& text, qsizetype from, const QString& searched,
                                     int options) {
    QRegularExpression::PatternOptions patternOptions =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!(options & MatchCase))
        patternOptions |= QRegularExpression::CaseInsensitiveOption;
    const QRegularExpression pattern(searched, patternOptions);
    if (!pattern.isValid())
        return std::nullopt;
    auto matches = pattern.globalMatch(text, from);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        if (!(options & WholeWords) || isWholeWord(text, m.capturedStart(), m.capturedLength()))
            return TextMatch{m.capturedStart(), m.capturedLength()};
    }
    return std::nullopt;
}

}  // namespace

std::optional<TextMatch> findInText(const QString& text, qsizetype from, const QString& searched,
                                    int options) {
    // An empty search or a start outside 0..size finds nothing. A start equal to the size is
    // allowed, though only an empty match can occur there.
    if (searched.isEmpty() || from < 0 || from > text.size())
        return std::nullopt;
    return (options & RegularExpression) ? findPattern(text, from, searched, options)
                                         : findLiteral(text, from, searched, options);
}

Replaced replaceAllInText(const QString& text, qsizetype from, const QString& searched,
                          const QString& replacement, int options) {
    Replaced result;
    qsizetype copied = from;  // text before this is already in the result
    qsizetype resume = from;
    while (auto match = findInText(text, resume, searched, options)) {
        result.text += QStringView(text).mid(copied, match->start - copied);
        result.text += replacement;
        copied = match->start + match->length;
        resume = copied;
        ++result.count;
        result.end = result.text.size();
        // Example: "x*" replaced by "R" in "ab" matches empty at 0, 1 and 2, giving "RaRbR" with
        // count 3; the break at the end stops the loop.
        if (match->length == 0) {  // an empty match: step over one character
            if (resume >= text.size())
                break;
            ++resume;
        }
    }
    result.text += QStringView(text).mid(copied);
    return result;
}

}  // namespace shell
