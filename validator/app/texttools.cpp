/*
 * Runs the command-line text tools over a file's bytes. changeNameCase, stripTags, convertLineEnds
 * and fillTemplate each return new text and touch no file. runTextTool reads the file, applies the
 * chosen tool, and swaps the result in behind a ".bak" rename. skipSpecial is shared by the two
 * tag walkers, so comments, "<%" and "<?" blocks and declarations pass through them whole. The
 * case and strip tools also rewrite line ends, while the template tool keeps the page's own.
 */
#include "texttools.h"

#include <QFile>
#include <QLocale>

#include "platform/atomicfile.h"
#include "platform/messagebox.h"
#include "platform/textcodec.h"
#include "validator/core/options.h"

namespace validator {

namespace {

// A name or unquoted value runs until a blank, "=", ">" or "/".
bool isNameChar(char c) {
    return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '=' && c != '>' && c != '/';
}
// ASCII only: bytes from 0x80 up are left as they are.
char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}
char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// The end of a comment or block that starts at i ("<!--", "<%", "<?", "<!"); npos when none
// starts there.
qsizetype skipSpecial(const QByteArray& s, qsizetype i) {
    // An unclosed comment or block returns the text's size, so the rest of the page is skipped.
    // For example, "<?x" with no "?>" anywhere reaches the end.
    auto endAfter = [&](const char* marker) {
        const qsizetype e = s.indexOf(marker, i + 2);
        return e < 0 ? s.size() : e + qsizetype(qstrlen(marker));
    };
    // "<!--" is tested before "<!", so a comment ends only at "-->" and not at a ">" inside it.
    if (s.mid(i, 4) == "<!--")
        return endAfter("-->");
    if (s.mid(i, 2) == "<%")
        return endAfter("%>");
    if (s.mid(i, 2) == "<?")
        return endAfter("?>");
    if (s.mid(i, 2) == "<!")
        return endAfter(">");
    return -1;
}

}  // namespace

QByteArray changeNameCase(const QByteArray& page, bool upper) {
    QByteArray out = page;
    auto change = [upper](char c) { return upper ? toUpper(c) : toLower(c); };
    qsizetype i = 0;
    while (i < out.size()) {
        if (out[i] != '<') {
            ++i;
            continue;
        }
        // Skipped blocks are copied unchanged, as out already holds the page.
        if (const qsizetype end = skipSpecial(out, i); end >= 0) {
            i = end;
            continue;
        }
        ++i;
        // The "/" of a closing tag is stepped over, so its name, as in "</P>", is still changed.
        if (i < out.size() && out[i] == '/')
            ++i;
        // The tag name, then each attribute name (a word after a blank); values stay as written.
        bool expectName = true;
        while (i < out.size() && out[i] != '>') {
            const char c = out[i];
            // A quoted value is passed whole. A quote with no partner runs to the end of the page,
            // so nothing after it is changed.
            if (c == '"' || c == '\'') {
                const qsizetype close = out.indexOf(c, i + 1);
                i = close < 0 ? out.size() : close + 1;
                expectName = false;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                expectName = true;
                ++i;
            } else if (c == '=') {
                // Blanks and tabs after "=" are skipped, then an unquoted value is passed
                // unchanged. A quoted value is left for the quote branch on the next round.
                ++i;
                while (i < out.size() && (out[i] == ' ' || out[i] == '\t')) ++i;
                if (i < out.size() && out[i] != '"' && out[i] != '\'')
                    while (i < out.size() && isNameChar(out[i])) ++i;  // an unquoted value
                expectName = false;
            } else {
                // Only a word that directly follows the "<", "</" or a blank counts as a name. For
                // example, lower-casing <A HREF=X b="Y"c> gives <a href=X b="Y"c>, since "c"
                // follows a quote.
                const bool isName = expectName;
                while (i < out.size() && isNameChar(out[i])) {
                    if (isName)
                        out[i] = change(out[i]);
                    ++i;
                }
                // A "/" right after a word, as in "<br/>", is passed, so the ">" then ends the
                // tag.
                if (i < out.size() && out[i] == '/')
                    ++i;
                expectName = false;
            }
        }
    }
    return out;
}

QByteArray stripTags(const QByteArray& page) {
    QByteArray out;
    out.reserve(page.size());
    qsizetype i = 0;
    while (i < page.size()) {
        if (page[i] != '<') {
            out += page[i++];
            continue;
        }
        if (const qsizetype end = skipSpecial(page, i); end >= 0) {
            i = end;
            continue;
        }
        // A tag runs to its '>', quoted values included.
        ++i;
        char quote = 0;
        // A ">" inside quotes does not end the tag. The tag, its quotes and its ">" are all
        // dropped, and an unclosed tag drops the rest of the page.
        while (i < page.size() && (quote || page[i] != '>')) {
            if (quote && page[i] == quote)
                quote = 0;
            else if (!quote && (page[i] == '"' || page[i] == '\''))
                quote = page[i];
            ++i;
        }
        if (i < page.size())
            ++i;
    }
    return out;
}

QByteArray convertLineEnds(const QByteArray& text, int fileType) {
    // 1 gives CR, 2 gives LF, and any other value gives CR LF. Each CR LF pair, lone CR and lone
    // LF becomes one end, so "a\r\nb\rc\n" with 2 gives "a\nb\nc\n". The reserve adds a sixteenth
    // because lone ends can grow to two bytes.
    const QByteArray end = fileType == 1 ? "\r" : fileType == 2 ? "\n" : "\r\n";
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += end;
        } else if (c == '\n') {
            out += end;
        } else {
            out += c;
        }
    }
    return out;
}

QString formatWindowsPicture(const QDateTime& when, const QString& picture) {
    const QLocale locale = QLocale::system();
    const QDate date = when.date();
    const QTime time = when.time();
    QString out;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        // Quoted text is copied without its quotes, and an unclosed quote takes the rest of the
        // picture.
        if (c == u'\'') {
            const qsizetype close = picture.indexOf(u'\'', i + 1);
            out += picture.mid(i + 1, (close < 0 ? picture.size() : close) - i - 1);
            i = close < 0 ? picture.size() : close + 1;
            continue;
        }
        // The length of a run of one letter picks the form, so "dddd" or any longer run of d gives
        // the long day name. For y, one or two letters give two digits and any longer run gives
        // the whole year.
        qsizetype run = 1;
        while (i + run < picture.size() && picture[i + run] == c) ++run;
        const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        switch (c.unicode()) {
            case 'd':
                out += run == 1   ? QString::number(date.day())
                       : run == 2 ? two(date.day())
                       : run == 3 ? locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                                  : locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
                break;
            case 'M':
                out += run == 1   ? QString::number(date.month())
                       : run == 2 ? two(date.month())
                       : run == 3 ? locale.monthName(date.month(), QLocale::ShortFormat)
                                  : locale.monthName(date.month(), QLocale::LongFormat);
                break;
            case 'y':
                out += run <= 2 ? two(date.year() % 100) : QString::number(date.year());
                break;
            case 'h':
                out += run == 1 ? QString::number(hour12) : two(hour12);
                break;
            case 'H':
                out += run == 1 ? QString::number(time.hour()) : two(time.hour());
                break;
            case 'm':
                out += run == 1 ? QString::number(time.minute()) : two(time.minute());
                break;
            case 's':
                out += run == 1 ? QString::number(time.second()) : two(time.second());
                break;
            case 't':
                // "t" gives "A" or "P", and longer runs give "AM" or "PM", always in English
                // rather than the locale's words.
                out +=
                    (time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")).left(run == 1 ? 1 : 2);
                break;
            default:
                // Any other character, such as ":" or "/", is copied as many times as it appears.
                out += QString(run, c);
        }
        i += run;
    }
    return out;
}

QByteArray fillTemplate(const QByteArray& page, const QDateTime& now, const QString& dateFormat,
                        const QString& timeFormat) {
    auto bytes = [](const QString& text) {
        QByteArray out;
        // The locale's day and month names go into the page as Windows-1252 bytes. A text that
        // cannot be encoded that way goes in as UTF-8 instead.
        if (!platform::encodeWindows1252(text, &out))
            out = text.toUtf8();
        return out;
    };
    QByteArray out = page;
    // Every occurrence is replaced, matching the case exactly.
    out.replace("%DATE%", bytes(formatWindowsPicture(now, dateFormat)));
    out.replace("%TIME%", bytes(formatWindowsPicture(now, timeFormat)));
    return out;
}

QString backupPathFor(const QString& path) {
    const qsizetype folderEnd = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    // As with resultsPathFor, only a dot after the last separator counts. For example,
    // "a/page.htm" gives "a/page.bak" and "d.x/page" gives "d.x/page.bak".
    return (dot > folderEnd ? path.left(dot) : path) + QStringLiteral(".bak");
}

bool runTextTool(TextTool tool, const std::string& argument, const Options& options) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(argument));
    QByteArray text;
    if (path.isEmpty() || !platform::readWholeFile(path, &text))
        return false;
    QByteArray result;
    switch (tool) {
        case TextTool::Lowercase:
            result = convertLineEnds(changeNameCase(text, false), options.FileType);
            break;
        case TextTool::Uppercase:
            result = convertLineEnds(changeNameCase(text, true), options.FileType);
            break;
        case TextTool::StripTags:
            result = convertLineEnds(stripTags(text), options.FileType);
            break;
        case TextTool::Template:
            result = fillTemplate(text, QDateTime::currentDateTime(), QString::fromStdString(options.DefaultDateFormat),
                                  QString::fromStdString(options.DefaultTimeFormat));
            break;
        case TextTool::ConvertLineEnds:
            result = convertLineEnds(text, options.ConvertToFileType);
            break;
    }
    const QString backup = backupPathFor(path);
    if (backup == path)
        return false;  // a ".bak" file itself: renaming it would lose it
    // Any old ".bak" is removed first so the rename can take its name. The original is then moved
    // aside before the write, which lets a failed write be undone by renaming it back.
    QFile::remove(backup);
    if (!QFile::rename(path, backup))
        return false;
    if (!platform::writeFileAtomically(path, result)) {
        QFile::rename(backup, path);  // the file comes back as it was
        return false;
    }
    // With CreateBAKFiles off, the ".bak" exists only while the new text is written.
    if (!options.CreateBAKFiles)
        QFile::remove(backup);
    return true;
}

}  // namespace validator
