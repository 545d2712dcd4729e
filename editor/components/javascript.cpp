/*
 * Reads, writes and inserts JavaScript components kept as INI-style .jck files. A component's
 * description, head code and body code are stored as numbered line lists ("n" plus "l1", "l2"...)
 * in the sections identification, head and page, and its body-tag attribute is stored as
 * body/source. readComponent turns a file into a Component with CR LF-ended code, while fieldsOf
 * and componentFileText turn it into editor fields and back. componentInsertion places a
 * component's code into a page and returns the edits it made.
 */
#include "javascript.h"

#include <QDir>
#include <QFileInfo>

#include "platform/atomicfile.h"
#include "platform/inidocument.h"
#include "platform/profile.h"
#include "platform/textcodec.h"
#include "stylesheet.h"

namespace components {

namespace {

const QString kIdentification = QStringLiteral("identification");
const QString kHead = QStringLiteral("head");
const QString kPage = QStringLiteral("page");
const QString kBody = QStringLiteral("body");
const QString kCrLf = QStringLiteral("\r\n");

// A count of lines far beyond any script: a file that claims more is damaged, and reading that
// many missing keys would only hang the editor.
constexpr int kMostLines = 10000;

// The lines "l1"... of a section, "n" of them (1 when "n" is missing); missing keys read as empty.
std::optional<QStringList> readLines(const platform::IniDocument& ini, const QString& section) {
    // A missing "n" means one line; a count of zero or below gives no lines.
    int count = 1;
    if (const auto n = ini.value(section, QStringLiteral("n")))
        count = platform::leadingInteger(*n);
    // The whole component is rejected rather than cut short, since readComponent fails on nullopt.
    if (count > kMostLines)
        return std::nullopt;
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << ini.rawValue(section, QStringLiteral("l%1").arg(i)).value_or(QString());
    return lines;
}

// Each line followed by CR LF.
QString code(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + kCrLf;
    return text;
}

QStringList splitLines(const QString& text) {
    QString unified = text;
    // CR LF is replaced first, then any lone CR, so "a\r\nb\rc\r\n" gives the lines a, b and c.
    unified.replace(kCrLf, QStringLiteral("\n")).replace(u'\r', u'\n');
    // A field that ends with a line break holds no line after it.
    if (unified.endsWith(u'\n'))
        unified.chop(1);
    return unified.split(u'\n');
}

void writeLines(platform::IniDocument& ini, const QString& section, const QString& text) {
    // Empty text stores n=0, not the single empty line that splitLines would give.
    const QStringList lines = text.isEmpty() ? QStringList() : splitLines(text);
    ini.setValue(section, QStringLiteral("n"), QString::number(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        ini.setValue(section, QStringLiteral("l%1").arg(i + 1), lines.at(i));
}

// The text of code without the CR LF that ends each of its lines, as the dialog shows it.
QString shownCode(const QString& code) {
    QString text = code;
    // Only the final CR LF is dropped: "x\r\ny\r\n" is shown as x, a newline, then y.
    if (text.endsWith(kCrLf))
        text.chop(2);
    return text.replace(kCrLf, QStringLiteral("\n"));
}

// Where text first occurs in page, without regard to case; 0 when it does not, as the searches
// of the insertion count it.
int find(const QString& page, const QString& text, int from = 0) {
    const qsizetype at = page.indexOf(text, from, Qt::CaseInsensitive);
    // Position 0 doubles as not found, so callers test > 0, and a tag at the very start counts as
    // absent.
    return at < 0 ? 0 : int(at);
}

}  // namespace

std::optional<Component> readComponent(const QByteArray& bytes, const QString& file) {
    // Binary files are refused before any parsing, and so is text with no section.
    if (!looksLikeText(bytes))
        return std::nullopt;
    const platform::IniDocument ini = platform::IniDocument::fromText(platform::decodeText(bytes));
    if (ini.sectionNames().isEmpty())
        return std::nullopt;
    Component c;
    c.name = ini.value(kIdentification, QStringLiteral("nom")).value_or(QString());
    // A blank name would be a blank line in the lists, which nobody could pick out.
    if (c.name.trimmed().isEmpty())
        c.name = QStringLiteral("sans nom");
    // source is the attribute put into <body>; it is empty when there is none.
    c.bodyAttribute = ini.rawValue(kBody, QStringLiteral("source")).value_or(QString());
    c.file = file;
    const auto description = readLines(ini, kIdentification);
    const auto head = readLines(ini, kHead);
    const auto body = readLines(ini, kPage);
    if (!description || !head || !body)
        return std::nullopt;
    // Description lines are joined with a space after each one, leaving a trailing space that
    // fieldsOf trims.
    for (const QString& line : *description) c.description += line + u' ';
    if (c.description.trimmed().isEmpty())
        c.description = kNoDescription;
    c.headCode = code(*head);
    c.bodyCode = code(*body);
    return c;
}

ComponentFolder loadComponents(const QString& folder) {
    ComponentFolder loaded;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.jck")}, QDir::Files | QDir::Readable | QDir::Hidden,
                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        QByteArray bytes;
        std::optional<Component> component;
        if (platform::readWholeFile(info.filePath(), &bytes))
            component = readComponent(bytes, info.filePath());
        if (component)
            loaded.components.push_back(*component);
        else
            loaded.faulty << info.filePath();
    }
    return loaded;
}

QString componentFileText(const QString& existingText, const ComponentFields& fields) {
    // Starting from the existing text keeps every key that the fields don't cover.
    platform::IniDocument ini = platform::IniDocument::fromText(existingText);
    writeLines(ini, kIdentification, fields.description);
    writeLines(ini, kHead, fields.headCode);
    writeLines(ini, kPage, fields.bodyCode);
    ini.setValue(kBody, QStringLiteral("source"), fields.bodyAttribute);
    ini.setValue(kIdentification, QStringLiteral("nom"), fields.name);
    return ini.toText();
}

ComponentFields fieldsOf(const Component& component) {
    ComponentFields f;
    f.name = component.name;
    // kNoDescription marks a blank description, so it maps back to empty; code holding only blanks
    // also maps to empty.
    f.description = component.description == kNoDescription ? QString() : component.description.trimmed();
    f.headCode = hasCode(component.headCode) ? shownCode(component.headCode) : QString();
    f.bodyAttribute = component.bodyAttribute;
    f.bodyCode = hasCode(component.bodyCode) ? shownCode(component.bodyCode) : QString();
    return f;
}

bool isPlainFileName(const QString& name) {
    // Blank names, "." and ".." are refused, and so is any name with a separator, a control
    // character, DEL or ".." anywhere, such as "a..b".
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c == QChar(0x7F))
            return false;
    return !name.contains(QLatin1String(".."));
}

bool hasCode(const QString& code) {
    return !code.trimmed().isEmpty();
}

shell::TextEdits componentInsertion(const QString& page, const Component& component,
                                    const QString& lineBreak) {
    shell::TextEdits edits;
    QString text = page;
    // Each insertion is recorded at its offset in the page as already changed by earlier
    // insertions, and applied to text so that later searches see it; line breaks are converted to
    // the page's own.
    const auto insert = [&](int at, const QString& inserted) {
        QString what = inserted;
        if (lineBreak != kCrLf)
            what.replace(kCrLf, lineBreak);
        edits.push_back({at, 0, what});
        text.insert(at, what);
    };
    const QString scriptStart =
        kCrLf + QStringLiteral("<script language=\"JavaScript\">") + kCrLf + QStringLiteral("<!--") + kCrLf;
    const QString scriptEnd = kCrLf + QStringLiteral("// -->") + kCrLf + QStringLiteral("</script>") + kCrLf;

    if (hasCode(component.headCode)) {
        const int h = find(text, QStringLiteral("<head"));
        const int s = find(text, QStringLiteral("</script>"));
        const int c = find(text, QStringLiteral("// -->"));
        const int e = find(text, QStringLiteral("</head>"));
        // The head start, then "// -->", then "</script>", then "</head>", each taken at its first
        // occurrence in the page.
        if (h < c && c < s && s < e) {
            // A script ends inside the head: the code joins it, before its "// -->" line.
            insert(c, component.headCode);
        } else if (e > 0) {
            // Otherwise a new script block goes just before </head>.
            insert(e, scriptStart + component.headCode + scriptEnd);
        } else {
            // With no </head>, a whole head holding the script goes before <body, or at position 0
            // when there is no <body either.
            insert(find(text, QStringLiteral("<body")), QStringLiteral("<head>") + scriptStart +
                                                            component.headCode + scriptEnd +
                                                            QStringLiteral("</head>"));
        }
    }
    if (!component.bodyAttribute.isEmpty()) {
        const int b = find(text, QStringLiteral("<body"));
        if (b > 0) {
            // The attribute goes before the > that closes the body tag, with a leading space:
            // <body> becomes <body onload="f()">.
            const qsizetype close = text.indexOf(u'>', b);
            if (close >= 0)
                insert(int(close), u' ' + component.bodyAttribute);
        }
    }
    if (hasCode(component.bodyCode)) {
        const int b = find(text, QStringLiteral("<body"));
        const int f = find(text, QStringLiteral("</body>"));
        // Body code goes just before </body>, and only when </body> is found after <body.
        if (f > 0 && b < f)
            insert(f, component.bodyCode);
    }
    return edits;
}

}  // namespace components
