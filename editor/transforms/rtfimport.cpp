#include "rtfimport.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "platform/cp1252.h"

namespace transforms {

namespace {

constexpr QLatin1StringView kLineBreak("\r\n");
// Font names longer than this are cut.
constexpr qsizetype kLongestFontName = 63;
// How many "\uN" fallback characters a document may ask to skip; more is a damaged file.
constexpr int kLongestUnicodeFallback = 64;

// Groups whose content the page never shows: tables, document information, pictures, headers
// and footers, list definitions, revision marks... A "\*" group is passed over the same way.
bool isHiddenDestination(QByteArrayView word) {
    static constexpr std::string_view kHidden[] = {
        "aftnsep",   "aftnsepc",   "annotation",   "atnauthor",
        "atnid",     "bkmkend",    "bkmkstart",    "colorschememapping",
        "comment",   "datastore",  "docvar",       "filetbl",
        "fldinst",   "footer",     "footerf",      "footerl",
        "footerr",   "footnote",   "ftnsep",       "ftnsepc",
        "generator", "header",     "headerf",      "headerl",
        "headerr",   "info",       "latentstyles", "listoverridetable",
        "listtable", "mmathPr",    "nonshppict",   "object",
        "pgdsctbl",  "pict",       "pn",           "pntxta",
        "pntxtb",    "revtbl",     "rsidtbl",      "shp",
        "shpinst",   "stylesheet", "tc",           "template",
        "themedata", "xmlnstbl",
    };
    const std::string_view name(word.data(), size_t(word.size()));
    return std::find(std::begin(kHidden), std::end(kHidden), name) != std::end(kHidden);
}

// Characters some writers give as control words.
std::optional<char16_t> namedCharacter(QByteArrayView word) {
    static constexpr std::pair<std::string_view, char16_t> kNamed[] = {
        {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
        {"bullet", u'\u2022'}, {"endash", u'\u2013'}, {"emdash", u'\u2014'},    {"tab", u'\t'},
    };
    const std::string_view name(word.data(), size_t(word.size()));
    for (const auto& [n, c] : kNamed)
        if (n == name)
            return c;
    return std::nullopt;
}

// The HTML size of a font of halfPoints half-points.
int htmlSize(int halfPoints) {
    const int points = halfPoints / 2;
    if (points >= 1 && points <= 5)
        return 1;
    if (points >= 6 && points <= 9)
        return 2;
    if (points == 10 || points == 11)
        return 3;
    if (points == 12 || points == 13)
        return 4;
    if (points == 14 || points == 15)
        return 5;
    return 6;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// A character the page can hold: controls other than the tab carry nothing a page could show.
bool isShown(char16_t c) {
    return c >= 32 || c == u'\t';
}

QString attributeText(const QString& value) {
    QString escaped = value;
    escaped.replace(u'&', QLatin1StringView("&amp;"));
    escaped.replace(u'"', QLatin1StringView("&quot;"));
    escaped.replace(u'<', QLatin1StringView("&lt;"));
    escaped.replace(u'>', QLatin1StringView("&gt;"));
    return escaped;
}

// A half of a surrogate pair without its other half becomes the replacement character, so the
// page gets valid text whatever "\uN" asked for.
void mendSurrogates(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            text[i] = QChar(QChar::ReplacementCharacter);
    }
}

enum Style { Bold, Italic, Underline, kStyleCount };
constexpr std::array<QLatin1StringView, kStyleCount> kOpenTags{
    QLatin1StringView("<b>"), QLatin1StringView("<i>"), QLatin1StringView("<u>")};
constexpr std::array<QLatin1StringView, kStyleCount> kCloseTags{
    QLatin1StringView("</b>"), QLatin1StringView("</i>"), QLatin1StringView("</u>")};

enum class Alignment { Left, Right, Centre };

// What a group keeps to itself: the character formatting at its opening brace comes back at its
// closing one.
struct CharacterFormat {
    std::array<bool, kStyleCount> styles{};
    int font = 0;
    int size = 3;
    int colour = 0;
};

struct ControlWord {
    QByteArrayView name;
    std::optional<int> parameter;
};

class RtfConverter {
public:
    explicit RtfConverter(QByteArrayView rtf) : in_(rtf) {}

    QString run() {
        out_.reserve(in_.size());
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (uchar(c) < 32) {
                ++pos_;  // line breaks and tabs of the file are layout, not text
            } else if (c == '{') {
                ++pos_;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                closeGroup();
            } else if (c == '\\') {
                controlSequence();
            } else {
                ++pos_;
                text(platform::windows1252ToUnicode(uchar(c)));
            }
        }
        endOfText();
        mendSurrogates(out_);
        return out_;
    }

private:
    // ---- reading

    ControlWord readControlWord() {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
        ControlWord word{in_.sliced(start, pos_ - start), std::nullopt};
        const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1]);
        if (negative)
            ++pos_;
        if (pos_ < in_.size() && isDigit(in_[pos_])) {
            qint64 value = 0;
            for (; pos_ < in_.size() && isDigit(in_[pos_]); ++pos_)
                value = std::min<qint64>(value * 10 + (in_[pos_] - '0'), std::numeric_limits<int>::max());
            word.parameter = int(negative ? -value : value);
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;  // the space ending a control word belongs to it
        return word;
    }

    // At a backslash.
    void controlSequence() {
        ++pos_;
        if (pos_ >= in_.size())
            return;
        if (isLetter(in_[pos_])) {
            controlWord(readControlWord());
            return;
        }
        const char symbol = in_[pos_++];
        switch (symbol) {
            case '\'':
                text(platform::windows1252ToUnicode(uchar(readHexByte())));
                break;
            case '*':
                skipGroupRest();
                break;
            case '\\':
            case '{':
            case '}':
                text(char16_t(symbol));
                break;
            case '~':
                text(u'\u00A0');
                break;
            case '_':
                text(u'-');
                break;
            case '\r':
            case '\n':
                endParagraph();  // a backslash ending a line is an old form of \par
                break;
            default:
                break;  // \- (optional hyphen) and the like show nothing
        }
    }

    // The two characters after "\'": hexadecimal digits, anything else counting as 0.
    int readHexByte() {
        int value = 0;
        for (int i = 0; i < 2 && pos_ < in_.size(); ++i, ++pos_) value = value * 16 + hexValue(in_[pos_]);
        return value;
    }

    // Passes over the rest of the current group, its closing brace included.
    void skipGroupRest() {
        int nested = 0;
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            if (c == '\\') {
                if (pos_ < in_.size() && isLetter(in_[pos_])) {
                    const ControlWord word = readControlWord();
                    if (word.name == "bin")
                        skipBinary(word.parameter);
                } else {
                    ++pos_;  // an escaped brace is no brace
                }
            } else if (c == '{') {
                ++nested;
            } else if (c == '}') {
                if (nested == 0) {
                    closeGroup();
                    return;
                }
                --nested;
            }
        }
    }

    // "\binN": N bytes of data follow, braces or not.
    void skipBinary(std::optional<int> length) {
        pos_ += std::clamp<qsizetype>(length.value_or(0), 0, in_.size() - pos_);
    }

    // After "\uN": the characters given for readers that do not know N.
    void skipUnicodeFallback() {
        for (int left = unicodeFallback_; left > 0 && pos_ < in_.size();) {
            const char c = in_[pos_];
            if (c == '{' || c == '}')
                return;
            if (uchar(c) < 32) {
                ++pos_;
                continue;
            }
            --left;
            ++pos_;
            if (c != '\\' || pos_ >= in_.size())
                continue;
            if (isLetter(in_[pos_]))
                readControlWord();
            else if (in_[pos_++] == '\'')
                readHexByte();
        }
    }

    // ---- groups

    void openGroup() {
        ++depth_;
        savedFormats_.push_back({depth_, format_});
    }

    void closeGroup() {
        if (!savedFormats_.empty() && savedFormats_.back().first == depth_) {
            restore(savedFormats_.back().second);
            savedFormats_.pop_back();
        }
        --depth_;
        if (inFontTable() && depth_ < fontTableDepth_)
            endFontTable();
        if (inColourTable() && depth_ < colourTableDepth_)
            endColourTable();
    }

    void restore(const CharacterFormat& saved) {
        if (saved.styles != format_.styles)
            formattingWritten_ = false;
        format_.styles = saved.styles;
        setFont(saved.font);
        setSize(saved.size);
        setColour(saved.colour);
    }

    // ---- control words

    void controlWord(const ControlWord& word) {
        const QByteArrayView name = word.name;
        if (inFontTable() && fontTableWord(word))
            return;
        if (inColourTable() && colourTableWord(word))
            return;
        if (isHiddenDestination(name)) {
            skipGroupRest();
        } else if (const auto c = namedCharacter(name)) {
            text(*c);
        } else if (name == "par") {
            endParagraph();
        } else if (name == "pard") {
            // The paragraph's properties start afresh; a bullet text just read (Word writes it
            // before \pard) still makes the paragraph a list item.
            const bool item = listItem_;
            endParagraph();
            listItem_ = item;
            alignment_ = Alignment::Left;
        } else if (name == "qc" || name == "qr") {
            alignment_ = name == "qc" ? Alignment::Centre : Alignment::Right;
            paragraphWritten_ = false;
        } else if (name == "pntext" || name == "listtext") {
            // The bullet of a list item, as text for readers that know no lists.
            listItem_ = true;
            paragraphWritten_ = false;
            skipGroupRest();
        } else if (name == "cell") {
            text(u'\t');  // table cells come as a line of cells apart
        } else if (name == "row") {
            endParagraph();
        } else if (name == "line") {
            lineBreak_ = true;
            paragraphWritten_ = false;
        } else if (name == "b" || name == "i" || name == "ul") {
            setStyle(name == "b" ? Bold : name == "i" ? Italic : Underline, word.parameter.value_or(1) != 0);
        } else if (name == "ulnone") {
            setStyle(Underline, false);
        } else if (name == "plain") {
            for (int s = 0; s < kStyleCount; ++s) setStyle(Style(s), false);
            setColour(0);
        } else if (name == "f") {
            setFont(word.parameter.value_or(0));
        } else if (name == "fs") {
            setSize(htmlSize(word.parameter.value_or(11)));
        } else if (name == "cf") {
            setColour(word.parameter.value_or(0));
        } else if (name == "deff") {
            defaultFont_ = word.parameter.value_or(0);
            if (out_.isEmpty())
                format_.font = defaultFont_;
        } else if (name == "fonttbl") {
            fontTableDepth_ = depth_;
        } else if (name == "colortbl") {
            colourTableDepth_ = depth_;
            entry_ = {};
        } else if (name == "deflang") {
            startOfBody();
        } else if (name == "u") {
            const int code = word.parameter.value_or(0);
            text(char16_t(uint(code) & 0xFFFF));  // a negative N stands for N + 65536
            skipUnicodeFallback();
        } else if (name == "uc") {
            unicodeFallback_ = std::clamp(word.parameter.value_or(1), 0, kLongestUnicodeFallback);
        } else if (name == "bin") {
            skipBinary(word.parameter);
        }
    }

    // Where the header of the rich-text control ends: the body starts in the default formatting.
    void startOfBody() {
        if (inFontTable())
            endFontTable();
        alignment_ = Alignment::Left;
        paragraphWritten_ = false;
        listItem_ = false;
        lineBreak_ = false;
        const bool styled = format_.styles != CharacterFormat{}.styles;
        format_ = CharacterFormat{};
        format_.font = defaultFont_;
        // Bold, italic and underline stop here; a tag already written still closes.
        if (styled)
            formattingWritten_ = false;
    }

    void endParagraph() {
        paragraphWritten_ = false;
        listItem_ = false;  // each list item says so with its bullet text
        lineBreak_ = false;
    }

    void setStyle(Style style, bool on) {
        if (format_.styles[style] == on)
            return;
        format_.styles[style] = on;
        formattingWritten_ = false;
    }
    void setFont(int font) {
        if (font == format_.font)
            return;
        format_.font = font;
        fontChanged();
    }
    void setSize(int size) {
        if (size == format_.size)
            return;
        format_.size = size;
        fontChanged();
    }
    void setColour(int colour) {
        if (colour == format_.colour)
            return;
        format_.colour = colour;
        fontChanged();
    }
    void fontChanged() {
        fontChangePending_ = true;
        formattingWritten_ = false;
    }

    // ---- the font and colour tables

    bool inFontTable() const { return fontTableDepth_ >= 0; }
    bool inColourTable() const { return colourTableDepth_ >= 0; }

    // "\fN" starts the entry of font N; its name is the text up to ";".
    bool fontTableWord(const ControlWord& word) {
        if (word.name != "f")
            return false;
        storeFontName();
        fontNumber_ = word.parameter.value_or(0);
        fontName_.clear();
        return true;
    }
    void storeFontName() {
        if (fontNumber_)
            fonts_[*fontNumber_] = fontName_.trimmed();
        fontNumber_.reset();
    }
    void endFontTable() {
        storeFontName();
        fontTableDepth_ = -1;
    }

    bool colourTableWord(const ControlWord& word) {
        int* component = word.name == "red"     ? &entry_.red
                         : word.name == "green" ? &entry_.green
                         : word.name == "blue"  ? &entry_.blue
                                                : nullptr;
        if (!component)
            return false;
        *component = std::clamp(word.parameter.value_or(255), 0, 255);
        entry_.given = true;
        return true;
    }
    // Each ";" ends an entry; an entry without components is the automatic colour, which gives no
    // value.
    void storeColour() {
        colours_.push_back(entry_.given ? QStringLiteral("#%1%2%3")
                                              .arg(entry_.red, 2, 16, QLatin1Char('0'))
                                              .arg(entry_.green, 2, 16, QLatin1Char('0'))
                                              .arg(entry_.blue, 2, 16, QLatin1Char('0'))
                                              .toUpper()
                                        : QString());
        entry_ = {};
    }
    void endColourTable() {
        if (entry_.given)
            storeColour();
        colourTableDepth_ = -1;
    }

    // ---- writing

    // A character of the document: part of a table entry or of the page's text.
    void text(char16_t c) {
        if (inFontTable()) {
            if (c == u';')
                storeFontName();
            else if (fontNumber_ && isShown(c) && fontName_.size() < kLongestFontName)
                fontName_ += QChar(c);
        } else if (inColourTable()) {
            if (c == u';')
                storeColour();
        } else if (isShown(c)) {
            writeCharacter(c);
        }
    }

    void writeCharacter(char16_t c) {
        if (!paragraphWritten_)
            writeParagraphOpener();
        if (!formattingWritten_)
            writeFormatting();
        if (c == u'<')
            out_ += QLatin1StringView("&lt");
        else if (c == u'>')
            out_ += QLatin1StringView("&gt");
        else
            out_ += QChar(c);
    }

    // The styles close before the paragraph's tag and open again after it, so they never cross it.
    void writeParagraphOpener() {
        const std::array<bool, kStyleCount> reopen = shown_;
        closeStyles(reopen);
        if (lineBreak_) {
            // Three no-break spaces indent the line that follows.
            out_ += QLatin1StringView("<br>") + kLineBreak;
            out_ += QStringView(u"\u00A0 \u00A0 \u00A0");
            lineBreak_ = false;
        } else if (listItem_) {
            if (!listOpen_)
                out_ += kLineBreak + QLatin1StringView("<ul>");
            listOpen_ = true;
            out_ += kLineBreak + QLatin1StringView("<li>");
        } else {
            closeList();
            out_ += kLineBreak + paragraphTag();
        }
        for (int s = 0; s < kStyleCount; ++s)
            if (reopen[s] && format_.styles[s])
                openStyle(Style(s));
        paragraphWritten_ = true;
    }

    QLatin1StringView paragraphTag() const {
        switch (alignment_) {
            case Alignment::Right:
                return QLatin1StringView("<p align=\"right\">");
            case Alignment::Centre:
                return QLatin1StringView("<p align=\"center\">");
            case Alignment::Left:
                break;
        }
        return QLatin1StringView("<p>");
    }

    // A font element is replaced only when its attributes change; the styles close before it
    // changes and open again inside the new one, so that they never cross it.
    void writeFormatting() {
        if (fontChangePending_) {
            fontChangePending_ = false;
            const QString tag = fontTag();
            if (tag != openFontTag_) {
                const std::array<bool, kStyleCount> open = shown_;
                closeStyles(open);
                if (!openFontTag_.isEmpty())
                    out_ += QLatin1StringView("</font>") + kLineBreak;
                out_ += tag;
                openFontTag_ = tag;
            }
        }
        std::array<bool, kStyleCount> closing{};
        for (int s = 0; s < kStyleCount; ++s) closing[s] = shown_[s] && !format_.styles[s];
        closeStyles(closing);
        for (int s = 0; s < kStyleCount; ++s)
            if (format_.styles[s] && !shown_[s])
                openStyle(Style(s));
        formattingWritten_ = true;
    }

    // A font or colour the tables do not hold gives no attribute.
    QString fontTag() const {
        QString tag = QStringLiteral("<font");
        if (const auto face = fonts_.find(format_.font); face != fonts_.end())
            tag += QStringLiteral(" face=\"%1\"").arg(attributeText(face->second));
        if (format_.colour >= 0 && size_t(format_.colour) < colours_.size() &&
            !colours_[size_t(format_.colour)].isEmpty())
            tag += QStringLiteral(" color=\"%1\"").arg(colours_[size_t(format_.colour)]);
        return tag + QStringLiteral(" size=\"%1\">").arg(format_.size);
    }

    void openStyle(Style style) {
        out_ += kOpenTags[style];
        shown_[style] = true;
    }
    // Innermost first, as they were opened bold, italic, underline.
    void closeStyles(const std::array<bool, kStyleCount>& which) {
        for (int s = kStyleCount - 1; s >= 0; --s) {
            if (!which[s] || !shown_[s])
                continue;
            out_ += kCloseTags[s];
            shown_[s] = false;
        }
    }
    void closeList() {
        if (listOpen_)
            out_ += kLineBreak + QLatin1StringView("</ul>");
        listOpen_ = false;
    }

    // What is still open at the end of the text closes there, the last font excepted.
    void endOfText() {
        const std::array<bool, kStyleCount> open = shown_;
        closeStyles(open);
        closeList();
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;
    QString out_;

    int depth_ = 0;
    std::vector<std::pair<int, CharacterFormat>> savedFormats_;  // by the depth of their group

    int fontTableDepth_ = -1;
    std::map<int, QString> fonts_;
    std::optional<int> fontNumber_;
    QString fontName_;
    int colourTableDepth_ = -1;
    std::vector<QString> colours_;
    struct {
        int red = 0, green = 0, blue = 0;
        bool given = false;
    } entry_;
    int defaultFont_ = 0;
    int unicodeFallback_ = 1;

    CharacterFormat format_;
    std::array<bool, kStyleCount> shown_{};  // the style's tag is open in the HTML
    bool formattingWritten_ = true;
    bool fontChangePending_ = false;
    QString openFontTag_;  // empty while no font element is open

    Alignment alignment_ = Alignment::Left;
    bool paragraphWritten_ = false;
    bool listItem_ = false;
    bool listOpen_ = false;
    bool lineBreak_ = false;
};

}  // namespace

QString convertRtf(QByteArrayView rtf) {
    return RtfConverter(rtf).run();
}

QString closeLastFont(QString html) {
    const qsizetype font = html.lastIndexOf(QLatin1StringView("<font"));
    if (font < 0)
        return html;
    const qsizetype lineBreak = html.indexOf(kLineBreak, font);
    html.insert(lineBreak < 0 ? html.size() : lineBreak, QLatin1StringView("</font>"));
    return html;
}

QString rtfToHtml(QByteArrayView rtf) {
    return closeLastFont(convertRtf(rtf));
}

}  // namespace transforms
