#include "opentags.h"

#include <algorithm>

#include "platform/ascii.h"

namespace validator {

void OpenTags::push(std::string_view nameAsWritten, int closing, int tagLine, int knownNameId) {
    const int nameId = knownNameId >= 0 ? knownNameId : names_.intern(nameAsWritten);
    if (int(lastSpelling_.size()) <= nameId)
        lastSpelling_.resize(std::size_t(nameId) + 1, -1);
    // A page mostly writes a name the same way each time: the spelling of the name's last tag is
    // compared first, and only a new spelling is looked up.
    int& spelling = lastSpelling_[std::size_t(nameId)];
    if (spelling < 0 || spellings_.name(spelling) != nameAsWritten)
        spelling = spellings_.intern(nameAsWritten);
    const int position = int(tags_.size());
    tags_.push_back(Tag{spelling, nameId, closing, tagLine, true});
    if (int(openByName_.size()) <= nameId)
        openByName_.resize(std::size_t(nameId) + 1);
    openByName_[std::size_t(nameId)].push_back(position);
    if (closing == kRequiredClosing)
        required_.push_back(position);
}

bool OpenTags::writtenAs(const Tag& tag, std::string_view name) const {
    // Mostly written the same way: an exact match is found first.
    const std::string_view written = spelling(tag);
    return written == name || platform::asciiEqualNoCase(written, name);
}

int OpenTags::mostRecentNamed(std::string_view name) const {
    // A closing tag mostly closes the tag opened last (the top one is always open): its name is
    // compared before any is looked up.
    if (!tags_.empty() && writtenAs(tags_.back(), name))
        return int(tags_.size()) - 1;
    return mostRecent(names_.find(name));
}

std::span<const int> OpenTags::requiredAbove(int position) const {
    // A closing tag mostly closes the top tag: nothing lies above it.
    if (required_.empty() || required_.back() <= position)
        return {};
    const auto first = std::upper_bound(required_.begin(), required_.end(), position);
    return std::span<const int>(required_).subspan(std::size_t(first - required_.begin()));
}

void OpenTags::close(int position) {
    Tag& tag = tags_[std::size_t(position)];
    if (!tag.open)
        return;
    tag.open = false;
    std::vector<int>& open = openByName_[std::size_t(tag.nameId)];
    // Closing always takes the most recent tag of a name.
    if (!open.empty() && open.back() == position)
        open.pop_back();
    if (!required_.empty() && required_.back() == position) {
        required_.pop_back();  // the usual case: the last tag opened is closed
    } else {
        const auto it = std::lower_bound(required_.begin(), required_.end(), position);
        if (it != required_.end() && *it == position)
            required_.erase(it);
    }
    // Closed tags at the top are no longer needed.
    while (!tags_.empty() && !tags_.back().open) tags_.pop_back();
}

}  // namespace validator
