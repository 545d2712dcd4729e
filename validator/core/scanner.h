#pragma once
// Walks a page from tag to tag. Between tags (the text) it reports stray '>' and double quotes and
// hands character entities to the entity check; inside a tag it follows quotes, strict comments
// ("<!-- ... -->"), server blocks ("<% ... %>") and processing blocks ("<? ... ?>", "<## ... ##>"),
// and gathers the tag's text, a tag running over several lines being joined with single spaces.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "validator/core/pagetext.h"
#include "validator/core/reporter.h"

namespace validator {

class Options;

class Scanner {
public:
    // checkEntity judges the name between "&" and ";" and says whether it is valid.
    using EntityCheck = std::function<bool(std::string_view name)>;

    Scanner(const PageText& page, const Options& options, Reporter& reporter, LinePosition& lines,
            const bool& ignoring, EntityCheck checkEntity);

    // The text of the next tag, between its "<" and ">": a view of the page, or for a tag over
    // several lines a view of the scanner's own copy, valid until the next call. Either is
    // followed by at least kBlockBytes readable bytes. False at the end
    // of the page (an unfinished last tag is dropped) or once the run has been stopped.
    bool nextTag(std::string_view* tagText);

    int entitiesFound() const { return entities_; }

private:
    bool nextLine();
    bool scanText();                          // phase T: up to the next "<"; false at the end
    bool scanTag(std::string_view* tagText);  // phase G: from "<" to its ">"; false at the end
    void beginTag();
    // The first closer_ in [from, end), or end.
    const char* findCloser(const char* from, const char* end) const;
    // The tag's text so far ends with c.
    bool textEndsWith(char c) const;
    void checkEntityAt();
    bool at(std::string_view marker) const;

    const PageText& page_;
    const Options& options_;
    Reporter& reporter_;
    LinePosition& lines_;
    const bool& ignoring_;
    EntityCheck checkEntity_;

    const char* data_;
    PageLine line_;
    bool started_ = false;
    std::size_t pos_ = 0;
    int entities_ = 0;
    int lastQuoteErrorLine_ = -1;

    // The tag being gathered: the part on the current line starts at segmentStart_; the parts on
    // the lines before, each followed by a blank, are in joined_ (and once the tag is whole, its
    // text, followed by kBlockBytes zero bytes).
    std::size_t segmentStart_ = 0;
    std::string joined_;
    bool quoted_ = false;
    char closer_ = 0;
    bool strictComment_ = false;
    bool serverBlock_ = false;
    bool nestedServer_ = false;
    bool processingBlock_ = false;
    bool nestedProcessing_ = false;
    bool hashEndMarker_ = false;  // the processing block ends with "##>" rather than "?>"
};

// Whether a tag's text holds the start of a server block ("<%"), a processing block ("<?") or a
// macro ("&["), which foldNestedBlocks folds. The text is one the scanner gave: like the page, it
// is followed by readable bytes (findFirstOf).
bool holdsNestedBlocks(std::string_view tagText);

// Replaces the server blocks ("<% ... %>"), processing blocks ("<? ... ?>") and macros
// ("&[ ... ]") found inside a tag's text by short placeholders, in place; the text never grows.
struct FoldResult {
    int serverBlocks = 0;  // "<%" markers met, closed or not
    bool collapsedServer = false;
    bool collapsedProcessing = false;
    bool collapsedMacro = false;
};
FoldResult foldNestedBlocks(std::string& tagText, bool serverBlocks, bool collapseServerToASP);

}  // namespace validator
