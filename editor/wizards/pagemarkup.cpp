#include "pagemarkup.h"

namespace wizards {

namespace {

const QString kTitleOpen = QStringLiteral("<title>");
const QString kTitleClose = QStringLiteral("</title>");
const QString kHeadOpen = QStringLiteral("<head>");
const QString kHeadClose = QStringLiteral("</head>");
const QString kHtmlOpen = QStringLiteral("<html>");
const QString kHtmlClose = QStringLiteral("</html>");
const QString kBodyOpen = QStringLiteral("<body");
const QString kBackground = QStringLiteral("background=\"");
const QString kFixed = QStringLiteral("bgproperties=fixed");
const QString kFixedQuoted = QStringLiteral("bgproperties=\"fixed\"");
const QString kMailto = QStringLiteral("<link rev=\"made\" href=\"mailto:");
const QString kBase = QStringLiteral("<base href=\"");
const QString kDescription = QStringLiteral("<meta name=\"description\" content=\"");
const QString kKeywords = QStringLiteral("<meta name=\"keywords\" content=\"");
const QString kRefresh = QStringLiteral("<meta http-equiv=\"Refresh\" content=\"");
const QString kRefreshUrl = QStringLiteral(";URL=");

// The colour attributes of the body tag, in the order a rewrite visits them (each new attribute
// goes right after "<body", so this is the reverse of the order they end up in).
struct ColourAttribute {
    PageColour colour;
    const char* name;
};
constexpr ColourAttribute kColourAttributes[] = {
    {PageColour::Link, "link="}, {PageColour::VisitedLink, "vlink="}, {PageColour::Background, "bgcolor="},
    {PageColour::Text, "text="}, {PageColour::ActiveLink, "alink="},
};

// The order of the colour attributes on a new page's body line.
constexpr ColourAttribute kNewPageColours[] = {
    {PageColour::Background, "bgcolor="}, {PageColour::Text, "text="},        {PageColour::Link, "link="},
    {PageColour::VisitedLink, "vlink="},  {PageColour::ActiveLink, "alink="},
};

// ASCII letters in lower case and nothing else changed, so that offsets stay those of the page.
QString foldAscii(QString text) {
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return text;
}

// A page with a copy of it in lower case: the searches that ignore case (every name searched is
// ASCII) run as plain searches in the copy, which keeps a page of megabytes quick to read.
class PageText {
public:
    explicit PageText(const QString& text) : text_(text), folded_(foldAscii(text)) {}

    const QString& text() const { return text_; }
    QChar operator[](qsizetype i) const { return text_[i]; }
    QString mid(qsizetype start, qsizetype length = -1) const { return text_.mid(start, length); }

    // The offset of the first occurrence of what at or after from, ignoring case, ending by
    // offset end (the end of the text when negative); -1 when none.
    int find(const QString& what, int from = 0, int end = -1) const {
        if (from < 0)
            return -1;
        const QStringView within = end < 0 ? QStringView(folded_) : QStringView(folded_).left(end);
        return int(within.indexOf(foldAscii(what), from));
    }

    void replace(int offset, int length, const QString& by) {
        text_.replace(offset, length, by);
        folded_.replace(offset, length, foldAscii(by));
    }

private:
    QString text_;
    QString folded_;
};

int find(const PageText& text, const QString& what, int from = 0) {
    return text.find(what, from);
}

// The first "<body" start tag: from its "<" to its closing ">".
struct BodyTag {
    int start = -1;
    int end = -1;  // the closing ">"
    bool exists() const { return start >= 0 && end >= 0; }
};

BodyTag findBodyTag(const PageText& text) {
    BodyTag tag;
    tag.start = find(text, kBodyOpen);
    if (tag.start >= 0)
        tag.end = find(text, QStringLiteral(">"), tag.start);
    return tag;
}

// The offset of an attribute ("bgcolor=") inside the body tag. It must follow white space, so that
// "link=" never finds the end of "vlink=" and nothing is taken from the page after the tag.
int findBodyAttribute(const PageText& text, const BodyTag& body, const QString& name) {
    if (!body.exists())
        return -1;
    for (int at = text.find(name, body.start, body.end); at >= 0; at = text.find(name, at + 1, body.end)) {
        if (at > 0 && text[at - 1].isSpace())
            return at;
    }
    return -1;
}

// An unquoted value ends at the first white space or at the end of the tag.
int colourValueEnd(const PageText& text, int valueStart, int tagEnd) {
    for (int i = valueStart; i < tagEnd; ++i)
        if (text[i].isSpace())
            return i;
    return tagEnd;
}

// A colour value as a page writes it: up to nine characters after the name, without quotes or a
// leading "#", cut at white space or ">"; six hexadecimal digits make a colour.
std::pair<ColourFound, QColor> readColourValue(const PageText& text, int valueStart) {
    QString value = text.mid(valueStart, 9);
    value.remove(u'"');
    if (value.startsWith(u'#'))
        value.remove(0, 1);
    for (int i = 0; i < value.size(); ++i) {
        if (value[i].isSpace() || value[i] == u'>') {
            value.truncate(i);
            break;
        }
    }
    if (value.size() != 6)
        return {ColourFound::No, QColor()};
    bool ok = false;
    const uint rgb = value.toUInt(&ok, 16);
    if (!ok)
        return {ColourFound::NotHexadecimal, QColor()};
    return {ColourFound::Hexadecimal, QColor::fromRgb(QRgb(rgb))};
}

// The value that follows prefix up to the next double quote, as [start, end); nothing when the
// prefix is missing or unclosed.
std::optional<std::pair<int, int>> quotedValue(const PageText& text, const QString& prefix) {
    const int at = find(text, prefix);
    if (at < 0)
        return std::nullopt;
    const int start = at + int(prefix.size());
    const int end = find(text, QStringLiteral("\""), start);
    if (end < 0)
        return std::nullopt;
    return std::make_pair(start, end);
}

// The delay of a refresh element, as [start, end): up to the ";" that must stand inside the
// attribute (a ";" further on belongs to the rest of the page).
std::optional<std::pair<int, int>> refreshDelay(const PageText& text) {
    const int at = find(text, kRefresh);
    if (at < 0)
        return std::nullopt;
    const int start = at + int(kRefresh.size());
    const int semicolon = find(text, QStringLiteral(";"), start);
    const int quote = find(text, QStringLiteral("\""), start);
    if (semicolon < 0 || (quote >= 0 && quote < semicolon))
        return std::nullopt;
    return std::make_pair(start, semicolon);
}

QString slice(const PageText& text, std::pair<int, int> range) {
    return text.mid(range.first, range.second - range.first);
}

// The title between the first "<title>" and the first "</title>", as [start, end).
std::optional<std::pair<int, int>> titleRange(const PageText& text) {
    const int open = find(text, kTitleOpen);
    const int close = find(text, kTitleClose);
    if (open < 0 || close < 0 || close < open + kTitleOpen.size())
        return std::nullopt;
    return std::make_pair(open + int(kTitleOpen.size()), close);
}

// The background picture's value inside the body tag, as [start, end).
std::optional<std::pair<int, int>> backgroundRange(const PageText& text, const BodyTag& body) {
    const int at = findBodyAttribute(text, body, kBackground);
    if (at < 0)
        return std::nullopt;
    const int start = at + int(kBackground.size());
    const int quote = find(text, QStringLiteral("\""), start);
    if (quote < 0 || quote > body.end)
        return std::nullopt;
    return std::make_pair(start, quote);
}

// "bgproperties=fixed" inside the body tag, quoted or not, as [start, end).
std::optional<std::pair<int, int>> fixedRange(const PageText& text, const BodyTag& body) {
    for (const QString& form : {kFixed, kFixedQuoted}) {
        const int at = findBodyAttribute(text, body, form);
        if (at >= 0)
            return std::make_pair(at, at + int(form.size()));
    }
    return std::nullopt;
}

// The page being rewritten: every change is made to the working text and recorded as an edit.
class Rewriter {
public:
    Rewriter(const QString& page, int caret) : text_(page), caret_(caret) {}

    const PageText& text() const { return text_; }

    void replace(int offset, int length, const QString& by) {
        if (text_.mid(offset, length) == by)
            return;  // no empty step in the undo history
        text_.replace(offset, length, by);
        edits_.push_back({offset, length, by});
        if (caret_ >= offset + length)
            caret_ += int(by.size()) - length;
        else if (caret_ > offset)
            caret_ = offset + int(by.size());
    }
    void replace(std::pair<int, int> range, const QString& by) {
        replace(range.first, range.second - range.first, by);
    }
    void insert(int offset, const QString& what) { replace(offset, 0, what); }

    // Inserts right after the first occurrence of anchor; false when there is none.
    bool insertAfter(const QString& anchor, const QString& what) {
        const int at = find(text_, anchor);
        if (at < 0)
            return false;
        insert(at + int(anchor.size()), what);
        return true;
    }

    PageRewrite finish() {
        const BodyTag body = findBodyTag(text_);
        return {std::move(edits_), body.exists() ? body.end + 1 : caret_};
    }

private:
    PageText text_;
    int caret_;
    std::vector<TextEdit> edits_;
};

void rewriteTitle(Rewriter& page, const QString& title, const QString& lineBreak) {
    const PageText& text = page.text();
    if (const auto range = titleRange(text)) {
        page.replace(*range, title);
        return;
    }
    if (find(text, kTitleOpen) >= 0 || find(text, kTitleClose) >= 0 || title.isEmpty())
        return;
    const QString element = kTitleOpen + title + kTitleClose;
    if (find(text, kHeadOpen) >= 0 && find(text, kHeadClose) >= 0) {
        page.insertAfter(kHeadOpen, element);
        return;
    }
    if (find(text, kHeadOpen) < 0 && find(text, kHeadClose) < 0 && find(text, kHtmlOpen) >= 0 &&
        find(text, kHtmlClose) >= 0)
        page.insertAfter(kHtmlOpen, kHeadOpen + lineBreak + element + lineBreak + kHeadClose);
}

void rewriteBackground(Rewriter& page, const PageProperties& properties) {
    const BodyTag body = findBodyTag(page.text());
    if (const auto range = backgroundRange(page.text(), body)) {
        page.replace(*range, properties.backgroundPicture);
    } else if (!properties.backgroundPicture.isEmpty() && body.exists()) {
        page.insert(body.start + int(kBodyOpen.size()),
                    QStringLiteral(" background=\"%1\"").arg(properties.backgroundPicture));
    }
}

void rewriteFixedBackground(Rewriter& page, bool fixed) {
    const BodyTag body = findBodyTag(page.text());
    if (!body.exists())
        return;
    const auto range = fixedRange(page.text(), body);
    if (fixed && !range)
        page.insert(body.start + int(kBodyOpen.size()), u' ' + kFixed);
    if (!fixed && range)
        page.replace(range->first - 1, range->second - range->first + 1, QString());
}

void rewriteColours(Rewriter& page, const PageProperties& properties) {
    for (const ColourAttribute& attribute : kColourAttributes) {
        const QString name = QString::fromLatin1(attribute.name);
        const ColourChoice& choice = properties.colour(attribute.colour);
        const QString value = QStringLiteral("\"#%1\"").arg(hexColour(choice.colour));
        const PageText& text = page.text();
        const BodyTag body = findBodyTag(text);
        if (!body.exists())
            return;
        const int at = findBodyAttribute(text, body, name);
        if (at < 0) {
            page.insert(body.start + int(kBodyOpen.size()), u' ' + name + value);
            continue;
        }
        const int start = at + int(name.size());
        const int end = colourValueEnd(text, start, body.end);
        if (end <= start)
            continue;
        // A colour the dialog could not show ("red", "yellow") stays as written unless the
        // user picked another one.
        if (readColourValue(text, start).first != ColourFound::Hexadecimal && !choice.chosen)
            continue;
        page.replace(start, end - start, value);
    }
}

void rewriteHeadValue(Rewriter& page, const QString& prefix, const QString& value, const QString& lineBreak) {
    if (const auto range = quotedValue(page.text(), prefix)) {
        page.replace(*range, value);
    } else if (!value.isEmpty()) {
        page.insertAfter(kHeadOpen, lineBreak + prefix + value + QStringLiteral("\">"));
    }
}

void rewriteRedirection(Rewriter& page, const PageProperties& properties, const QString& lineBreak) {
    const QString delay = QString::number(properties.redirectionDelay);
    if (const auto range = refreshDelay(page.text()))
        page.replace(*range, delay);
    const QString withDelay = kRefresh + delay + kRefreshUrl;
    if (const auto range = quotedValue(page.text(), withDelay)) {
        page.replace(*range, properties.redirectionAddress);
    } else if (!properties.redirectionAddress.isEmpty()) {
        page.insertAfter(kHeadOpen,
                         lineBreak + withDelay + properties.redirectionAddress + QStringLiteral("\">"));
    }
}

}  // namespace

QColor defaultPageColour(PageColour colour) {
    switch (colour) {
        case PageColour::Background:
            return QColor(0xFF, 0xFF, 0xFF);
        case PageColour::Text:
            return QColor(0x00, 0x00, 0x00);
        case PageColour::Link:
            return QColor(0x00, 0x00, 0xFF);
        case PageColour::ActiveLink:
            return QColor(0xFF, 0x00, 0x00);
        case PageColour::VisitedLink:
            return QColor(0x80, 0x00, 0x80);
    }
    return {};
}

QString hexColour(const QColor& colour) {
    return QStringLiteral("%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QStringList newPageLines(const PageProperties& page, const QString& creationDate) {
    QStringList lines{QStringLiteral("<!-- Editeur Tramelle"),
                      QStringLiteral("   Date de creation : %1-->").arg(creationDate), kHtmlOpen, kHeadOpen};
    if (!page.title.isEmpty())
        lines << kTitleOpen + page.title + kTitleClose;
    if (!page.baseAddress.isEmpty())
        lines << kBase + page.baseAddress + QStringLiteral("\">");
    if (!page.email.isEmpty())
        lines << kMailto + page.email + QStringLiteral("\">");
    if (!page.description.isEmpty())
        lines << kDescription + page.description + QStringLiteral("\">");
    if (!page.keywords.isEmpty())
        lines << kKeywords + page.keywords + QStringLiteral("\">");
    if (page.redirection)
        lines << kRefresh + QString::number(page.redirectionDelay) + QStringLiteral(";url=") +
                     page.redirectionAddress + QStringLiteral("\">");
    lines << QStringLiteral("<meta name=\"generator\" content=\"Tramelle 4.1\">") << kHeadClose;

    QString body = kBodyOpen;
    if (!page.noBackground)
        body += QStringLiteral(" background=\"%1\"").arg(page.backgroundPicture);
    if (page.fixedBackground)
        body += u' ' + kFixed;
    for (const ColourAttribute& attribute : kNewPageColours) {
        const ColourChoice& choice = page.colour(attribute.colour);
        if (choice.chosen)
            body += QStringLiteral(" %1\"#%2\"")
                        .arg(QString::fromLatin1(attribute.name), hexColour(choice.colour));
    }
    lines << body + u'>';

    const bool font = !page.fontFace.isEmpty() || page.fontSizeChosen;
    if (font) {
        QString line = QStringLiteral("<font");
        if (!page.fontFace.isEmpty())
            line += QStringLiteral(" face=\"%1\"").arg(page.fontFace);
        if (page.fontSizeChosen)
            line += QStringLiteral(" size=%1").arg(page.fontSize);
        lines << line + u'>';
    }
    lines << QString() << QString();
    if (font)
        lines << QStringLiteral("</font>");
    lines << QStringLiteral("</body>") << kHtmlClose;
    return lines;
}

QString newPageText(const PageProperties& page, const QString& creationDate) {
    QString text;
    for (const QString& line : newPageLines(page, creationDate)) text += line + QStringLiteral("\r\n");
    return text;
}

PageReading readPageProperties(const QString& pageText) {
    const PageText page(pageText);
    PageReading reading;
    PageProperties& properties = reading.properties;

    if (const auto range = titleRange(page))
        properties.title = slice(page, *range);

    const BodyTag body = findBodyTag(page);
    if (const auto range = backgroundRange(page, body))
        properties.backgroundPicture = slice(page, *range);
    properties.noBackground = properties.backgroundPicture.isEmpty();
    properties.fixedBackground = fixedRange(page, body).has_value();

    for (const ColourAttribute& attribute : kColourAttributes) {
        const QString name = QString::fromLatin1(attribute.name);
        const int at = findBodyAttribute(page, body, name);
        if (at < 0)
            continue;
        const auto [found, colour] = readColourValue(page, at + int(name.size()));
        reading.found[size_t(index(attribute.colour))] = found;
        if (found == ColourFound::Hexadecimal)
            properties.colour(attribute.colour).colour = colour;
    }

    const auto headValue = [&page](const QString& prefix) {
        const auto range = quotedValue(page, prefix);
        return range ? slice(page, *range) : QString();
    };
    properties.email = headValue(kMailto);
    properties.baseAddress = headValue(kBase);
    properties.description = headValue(kDescription);
    properties.keywords = headValue(kKeywords);

    if (const auto range = refreshDelay(page)) {
        const QString delay = slice(page, *range);
        bool whole = false;
        const int seconds = delay.trimmed().toInt(&whole);
        properties.redirectionDelay = whole ? seconds : 0;
        properties.redirectionAddress = headValue(kRefresh + delay + kRefreshUrl);
    }
    properties.redirection = !properties.redirectionAddress.isEmpty();
    return reading;
}

PageRewrite rewritePageProperties(const QString& page, const PageProperties& properties, int caret,
                                  const QString& lineBreak) {
    Rewriter rewriter(page, caret);
    rewriteTitle(rewriter, properties.title, lineBreak);
    rewriteBackground(rewriter, properties);
    rewriteFixedBackground(rewriter, properties.fixedBackground);
    rewriteColours(rewriter, properties);
    rewriteHeadValue(rewriter, kMailto, properties.email, lineBreak);
    rewriteHeadValue(rewriter, kBase, properties.baseAddress, lineBreak);
    rewriteHeadValue(rewriter, kDescription, properties.description, lineBreak);
    rewriteHeadValue(rewriter, kKeywords, properties.keywords, lineBreak);
    rewriteRedirection(rewriter, properties, lineBreak);
    return rewriter.finish();
}

}  // namespace wizards
