#include "opentags.h"

#include <algorithm>

namespace validator {

void OpenTags::push(std::string_view nameAsWritten, int closing, int tagLine, int knownNameId) {
    const int nameId = knownNameId >= 0 ? knownNameId : names_.internNoCase(nameAsWritten);
    const int spelling = spellingIds_.intern(nameAsWritten);
    if (spelling == int(spellings_.size()))
        spellings_.emplace_back(nameAsWritten);
    const int position = int(tags_.size());
    tags_.push_back(Tag{spelling, nameId, closing, tagLine, true});
    if (int(openByName_.size()) <= nameId)
        openByName_.resize(std::size_t(nameId) + 1);
    openByName_[std::size_t(nameId)].push_back(position);
    if (closing == kRequiredClosing)
        required_.push_back(position);
}

int OpenTags::mostRecent(int nameId) const {
    if (nameId < 0 || std::size_t(nameId) >= openByName_.size() || openByName_[std::size_t(nameId)].empty())
        return -1;
    return openByName_[std::size_t(nameId)].back();
}

int OpenTags::mostRecentNamed(std::string_view name) const {
    return mostRecent(nameIdOf(name));
}

std::vector<int> OpenTags::requiredAbove(int position) const {
    std::vector<int> above;
    for (auto it = required_.rbegin(); it != required_.rend() && *it > position; ++it) above.push_back(*it);
    return above;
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
    const auto it = std::lower_bound(required_.begin(), required_.end(), position);
    if (it != required_.end() && *it == position)
        required_.erase(it);
    // Closed tags at the top are no longer needed.
    while (!tags_.empty() && !tags_.back().open) tags_.pop_back();
}

}  // namespace validator
