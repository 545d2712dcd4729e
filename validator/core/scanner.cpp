#include "scanner.h"

#include <cstring>

#include "validator/core/byteset.h"
#include "validator/core/options.h"

namespace validator {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

Scanner::Scanner(const PageText& page, const Options& options, Reporter& reporter, LinePosition& lines,
                 const bool& ignoring, EntityCheck checkEntity)
    : page_(page),
      options_(options),
      reporter_(reporter),
      lines_(lines),
      ignoring_(ignoring),
      checkEntity_(std::move(checkEntity)),
      data_(page.data()) {}

bool Scanner::nextLine() {
    const std::size_t start = started_ ? line_.next : 0;
    if (!page_.lineAt(start, &line_))
        return false;
    started_ = true;
    pos_ = line_.begin;
    ++lines_.current;
    return true;
}

bool Scanner::at(std::string_view marker) const {
    return line_.textEnd - pos_ >= marker.size() && std::string_view(data_ + pos_, marker.size()) == marker;
}

bool Scanner::nextTag(std::string_view* tagText) {
    if (!started_ && !nextLine())
        return false;
    if (!scanText())
        return false;
    return scanTag(tagText);
}

bool Scanner::scanText() {
    for (;;) {
        if (reporter_.stopped())
            return false;
        // The bytes the text phase has to look at; every other byte is passed over in bulk.
        pos_ = std::size_t(findFirstOf<'<', '"', '>', '&'>(data_ + pos_, data_ + line_.textEnd) - data_);
        if (pos_ >= line_.textEnd) {
            if (!nextLine())
                return false;
            continue;
        }
        switch (data_[pos_]) {
            case '<':
                return true;
            case '"':
                if (!ignoring_ && !options_.AllowDoubleQuoteInText && lastQuoteErrorLine_ != lines_.current) {
                    lastQuoteErrorLine_ = lines_.current;
                    reporter_.error(Finding::QuoteInText);
                }
                ++pos_;
                break;
            case '&':
                checkEntityAt();
                break;
            case '>':
                if (!ignoring_)
                    reporter_.error(Finding::StrayGreaterThan);
                ++pos_;
                break;
            default:
                ++pos_;
        }
    }
}

void Scanner::checkEntityAt() {
    const std::size_t amp = pos_;
    pos_ = amp + 1;
    if (!options_.ValidateEntities || ignoring_)
        return;
    if (pos_ < line_.textEnd && data_[pos_] == '[')
        return;  // a macro in the text
    const std::string_view rest(data_ + pos_, line_.textEnd - pos_);
    const std::size_t semicolon = rest.find(';');
    if (semicolon == std::string_view::npos) {
        reporter_.error(Finding::EntityWithoutSemicolon);
        return;
    }
    if (checkEntity_(rest.substr(0, semicolon))) {
        ++entities_;
        pos_ += semicolon + 1;
    }
}

void Scanner::beginTag() {
    lines_.tag = lines_.current;
    segmentStart_ = pos_ + 1;
    joined_.clear();
    quoted_ = false;
    closer_ = 0;
    strictComment_ = serverBlock_ = nestedServer_ = false;
    processingBlock_ = nestedProcessing_ = hashEndMarker_ = false;
    // What the tag is, from what follows its "<" and any blanks.
    std::size_t look = pos_ + 1;
    while (look < line_.textEnd && isBlank(data_[look])) ++look;
    const std::string_view ahead(data_ + look, line_.textEnd - look);
    if (ahead.starts_with("!--")) {
        strictComment_ = true;
    } else if (ahead.starts_with('%') && options_.IgnoreActiveServer) {
        serverBlock_ = true;
    } else if (ahead.starts_with('?')) {
        processingBlock_ = true;
    } else if (ahead.starts_with("##")) {
        processingBlock_ = true;
        hashEndMarker_ = true;
    }
    ++pos_;
}

const char* Scanner::findCloser(const char* from, const char* end) const {
    switch (closer_) {
        case '"':
            return findFirstOf<'"'>(from, end);
        case '\'':
            return findFirstOf<'\''>(from, end);
        default:
            return findFirstOf<']'>(from, end);
    }
}

bool Scanner::textEndsWith(char c) const {
    if (pos_ > segmentStart_)
        return data_[pos_ - 1] == c;
    return !joined_.empty() && joined_.back() == c;
}

// The tag's text is the page's bytes from its "<" to its ">", the lines it runs over joined by
// single blanks; every step below passes bytes over without changing them.
bool Scanner::scanTag(std::string_view* tagText) {
    beginTag();
    const bool ignoring = ignoring_;
    for (;;) {
        if (reporter_.stopped())
            return false;
        if (pos_ >= line_.textEnd) {
            if (quoted_ && !options_.AllowMultiLineQuotes && !ignoring)
                reporter_.error(Finding::LineEndInQuote);
            joined_.append(data_ + segmentStart_, line_.textEnd - segmentStart_);
            if (!nextLine()) {
                if (!ignoring)
                    reporter_.error(quoted_ ? Finding::EndInQuote : Finding::EndInTag);
                return false;
            }
            joined_ += ' ';
            segmentStart_ = pos_;
            continue;
        }
        // Quoted stretches: quotes outside comments and blocks, and "&[" macros up to "]".
        if (quoted_) {
            const char* const lineEnd = data_ + line_.textEnd;
            const char* const closer = findCloser(data_ + pos_, lineEnd);
            pos_ = std::size_t(closer - data_);
            if (closer < lineEnd) {
                quoted_ = false;
                ++pos_;
            }
            continue;
        }
        // The bytes the tag phase has to look at: the ends of comments and blocks only inside one.
        const char* const from = data_ + pos_;
        const char* const lineEnd = data_ + line_.textEnd;
        if (strictComment_ || serverBlock_ || processingBlock_)
            pos_ =
                std::size_t(findFirstOf<'\'', '"', '[', '#', '%', '-', '<', '>', '?'>(from, lineEnd) - data_);
        else
            pos_ = std::size_t(findFirstOf<'\'', '"', '[', '<', '>'>(from, lineEnd) - data_);
        if (pos_ >= line_.textEnd)
            continue;
        const char c = data_[pos_];

        if ((c == '\'' || c == '"') && !strictComment_ && !serverBlock_ && !processingBlock_ && !ignoring) {
            quoted_ = true;
            closer_ = c;
            ++pos_;
            continue;
        }
        if (c == '[' && textEndsWith('&')) {
            quoted_ = true;
            closer_ = ']';
            ++pos_;
            continue;
        }

        // Ends of comments and blocks; the '>' that follows is then looked at as usual.
        if (processingBlock_ && hashEndMarker_ && at("##>")) {
            processingBlock_ = false;
            pos_ += 2;
            continue;
        }
        if (serverBlock_ && options_.IgnoreActiveServer && at("%>")) {
            serverBlock_ = false;
            ++pos_;
            if (nestedServer_) {  // the block sat inside a tag: its '>' does not end the tag
                nestedServer_ = false;
                ++pos_;
            }
            continue;
        }
        if (strictComment_ && at("-->")) {
            strictComment_ = false;
            pos_ += 2;
            continue;
        }
        if (processingBlock_ && !hashEndMarker_ && at("?>")) {
            processingBlock_ = false;
            ++pos_;
            if (nestedProcessing_) {
                nestedProcessing_ = false;
                ++pos_;
            }
            continue;
        }

        if (c == '<') {
            if (strictComment_) {
                if (options_.EnableCommentWarnings && !ignoring)
                    reporter_.warning(Finding::LessThanInComment);
            } else if (!serverBlock_ && !processingBlock_) {
                const char next = pos_ + 1 < line_.textEnd ? data_[pos_ + 1] : '\0';
                if (next == '%' && options_.IgnoreActiveServer) {
                    serverBlock_ = nestedServer_ = true;
                    pos_ += 2;
                    continue;
                }
                if (next == '?') {
                    processingBlock_ = nestedProcessing_ = true;
                    hashEndMarker_ = false;
                    pos_ += 2;
                    continue;
                }
                // A '<' where '>' was awaited: the tag so far is dropped and a new one begins here.
                if (!ignoring)
                    reporter_.error(Finding::LessThanInTag);
                if (reporter_.stopped())
                    return false;
                beginTag();
                continue;
            }
            ++pos_;
            continue;
        }
        if (c == '>') {
            if (strictComment_ || serverBlock_ || processingBlock_) {
                if (strictComment_ && options_.EnableCommentWarnings && !ignoring)
                    reporter_.warning(Finding::GreaterThanInComment);
                ++pos_;
                continue;
            }
            const std::string_view lastPart(data_ + segmentStart_, pos_ - segmentStart_);
            if (joined_.empty()) {
                *tagText = lastPart;
            } else {
                // Zero bytes follow the joined text as they follow the page, for the searches
                // that read a block at a time.
                joined_.append(lastPart);
                const std::size_t size = joined_.size();
                joined_.append(kBlockBytes, '\0');
                *tagText = std::string_view(joined_.data(), size);
            }
            ++pos_;
            return !reporter_.stopped();
        }
        ++pos_;
    }
}

bool holdsNestedBlocks(std::string_view text) {
    // Both first bytes are looked for a block at a time: most tags hold neither.
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); (p = findFirstOf<'<', '&'>(p, end)) < end; ++p) {
        const char next = p + 1 < end ? p[1] : '\0';
        if (*p == '<' ? next == '%' || next == '?' : next == '[')
            return true;
    }
    return false;
}

FoldResult foldNestedBlocks(std::string& text, bool serverBlocks, bool collapseServerToASP) {
    FoldResult result;
    // Which kinds of block the text may hold: most tags hold none, and each kind not there is
    // not looked for. A fold that replaced something can make a new start ("<" + "<%...%>" + "?"
    // with an empty placeholder), so the starts are looked for again after it.
    struct Starts {
        bool server = false, processing = false, macro = false;
    };
    auto startsIn = [](std::string_view t) {
        Starts starts;
        const char* end = t.data() + t.size();
        for (const char* p = t.data();
             (p = static_cast<const char*>(std::memchr(p, '<', std::size_t(end - p))));) {
            if (++p == end)
                break;
            starts.server = starts.server || *p == '%';
            starts.processing = starts.processing || *p == '?';
        }
        for (const char* p = t.data();
             (p = static_cast<const char*>(std::memchr(p, '&', std::size_t(end - p))));) {
            if (++p == end)
                break;
            starts.macro = starts.macro || *p == '[';
        }
        return starts;
    };
    Starts starts = startsIn(text);
    if (!starts.server && !starts.processing && !starts.macro)
        return result;
    // One kind of block at a time, left to right. Reading and writing positions share the buffer:
    // the write position never passes the read position because no placeholder is longer than
    // the block it replaces.
    auto fold = [&text](std::string_view start, std::string_view end, std::string_view placeholder,
                        int* markers) -> bool {
        bool replaced = false;
        std::size_t read = 0, write = 0;
        auto copy = [&](std::size_t from, std::size_t to) {
            if (write != from)
                std::memmove(text.data() + write, text.data() + from, to - from);
            write += to - from;
        };
        for (;;) {
            const std::size_t s = text.find(start, read);
            if (s == std::string::npos)
                break;
            if (markers)
                ++*markers;
            const std::size_t e = text.find(end, s + start.size());
            if (e == std::string::npos)
                break;
            const std::size_t blockEnd = e + end.size();
            copy(read, s);
            if (blockEnd - s < placeholder.size()) {
                copy(s, blockEnd);  // too short to hold its placeholder: left as it is
            } else {
                std::memcpy(text.data() + write, placeholder.data(), placeholder.size());
                write += placeholder.size();
                replaced = true;
            }
            read = blockEnd;
        }
        copy(read, text.size());
        text.resize(write);
        return replaced;
    };
    if (serverBlocks && starts.server) {
        const bool replaced = fold("<%", "%>", collapseServerToASP ? "ASP" : "", &result.serverBlocks);
        result.collapsedServer = replaced && collapseServerToASP;
        if (replaced)
            starts = startsIn(text);
    }
    if (starts.processing) {
        result.collapsedProcessing = fold("<?", "?>", "PHP", nullptr);
        if (result.collapsedProcessing)
            starts = startsIn(text);
    }
    if (starts.macro)
        result.collapsedMacro = fold("&[", "]", "MIVA", nullptr);
    return result;
}

}  // namespace validator
