#include "opentags.h"

namespace validator {

void OpenTags::push(std::string_view nameAsWritten, int closing, int tagLine) {
    const int nameId = names_.internNoCase(nameAsWritten);
    int spelling = spellingIds_.find(nameAsWritten);
    if (spelling < 0) {
        spelling = spellingIds_.intern(nameAsWritten);
        spellings_.emplace_back(nameAsWritten);
    }
    const int position = int(tags_.size());
    tags_.push_back(Tag{spelling, nameId, closing, tagLine, true});
    if (int(openByName_.size()) <= nameId)
        openByName_.resize(std::size_t(nameId) + 1);
    openByName_[std::size_t(nameId)].push_back(position);
    if (closing == kRequiredClosing)
        required_.insert(position);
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
    required_.erase(position);
    // Closed tags at the top are no longer needed.
    while (!tags_.empty() && !tags_.back().open) tags_.pop_back();
}

}  // namespace validator
