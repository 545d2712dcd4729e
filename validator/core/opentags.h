#pragma once
// The tags opened and not yet closed, in the order opened. Tags with an optional closing tag, or
// none, stay for the rest of the page, so the stack can grow with the page: every question a check
// asks of it (the most recent open tag of a name, the required ones above a position) is answered
// without walking it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "validator/core/checklookup.h"

namespace validator {

inline constexpr int kRequiredClosing = 0;
inline constexpr int kOptionalClosing = 1;
inline constexpr int kNoClosing = 2;

class OpenTags {
public:
    // Names are interned from the configuration's tag names first, so that the ids of
    // CheckLookup::tagNames() are the ids used here.
    explicit OpenTags(const NameIds& configurationNames) : names_(configurationNames) {}

    struct Tag {
        int spelling;  // id of the name as written
        int nameId;    // the folded name
        int closing;   // closing-tag kind; -1 unset
        int tagLine;
        bool open;
    };

    // nameAsWritten is cut to 79 bytes by the caller. A caller that looked the name up among the
    // configuration's names already passes its id.
    void push(std::string_view nameAsWritten, int closing, int tagLine, int knownNameId = -1);
    // The position of the most recent open tag of a folded name id; -1 when none is open.
    int mostRecent(int nameId) const {
        if (nameId < 0 || std::size_t(nameId) >= openByName_.size() ||
            openByName_[std::size_t(nameId)].empty())
            return -1;
        return openByName_[std::size_t(nameId)].back();
    }
    int mostRecentNamed(std::string_view name) const;

    const Tag& at(int position) const { return tags_[std::size_t(position)]; }
    // Positions run from 0 to size() - 1, most recent last; closed tags may remain below open ones.
    int size() const { return int(tags_.size()); }
    std::string_view spelling(const Tag& tag) const { return spellings_.name(tag.spelling); }

    // Positions of the open tags with a required closing tag above position, oldest first.
    std::span<const int> requiredAbove(int position) const;
    // Positions of every open tag with a required closing tag, oldest first.
    const std::vector<int>& required() const { return required_; }

    void close(int position);

private:
    // Whether the tag's name is name, without regard to case.
    bool writtenAs(const Tag& tag, std::string_view name) const;

    NameIds names_;
    NameIds spellings_{NameIds::LetterCase::Kept};
    std::vector<int> lastSpelling_;  // by name id: the spelling its last tag had, -1 for none
    std::vector<Tag> tags_;
    std::vector<std::vector<int>> openByName_;  // per name id: positions of its open tags, ascending
    // Positions of open tags whose closing is required, ascending: a new tag always lands above
    // every open one, and closing mostly takes the last.
    std::vector<int> required_;
};

}  // namespace validator
