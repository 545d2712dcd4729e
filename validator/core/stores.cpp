/*
 * Implements the list operations of IntStore and the option queries of TagStore. Reads outside the
 * list yield kUnset rather than failing. Writes past the end first grow the list with kUnset, so
 * every index below count() holds a defined value.
 */
#include "validator/core/stores.h"

#include <algorithm>

namespace validator {

std::int32_t IntStore::at(int index) const {
    if (index < 0 || index >= count())
        return kUnset;
    return values_[std::size_t(index)];
}

bool IntStore::set(int index, std::int32_t value) {
    if (index < 0)
        return false;
    // For set(3, 7) on a one-element list [x], the result is [x, -1, -1, 7].
    extendTo(index + 1);
    values_[std::size_t(index)] = value;
    return true;
}

void IntStore::extendTo(int newCount) {
    if (newCount > count())
        values_.resize(std::size_t(newCount), kUnset);
}

void IntStore::insertInOrder(std::int32_t value) {
    // upper_bound places the value after any equal elements, so duplicates keep the order they
    // were inserted in.
    values_.insert(std::upper_bound(values_.begin(), values_.end(), value), value);
}

bool IntStore::removeFirst(std::int32_t value) {
    auto it = std::find(values_.begin(), values_.end(), value);
    if (it == values_.end())
        return false;
    values_.erase(it);
    return true;
}

int IntStore::removeAll(std::int32_t value) {
    const auto before = values_.size();
    std::erase(values_, value);
    return int(before - values_.size());
}

bool IntStore::contains(std::int32_t value) const {
    return indexOf(value) >= 0;
}

int IntStore::indexOf(std::int32_t value) const {
    auto it = std::find(values_.begin(), values_.end(), value);
    return it == values_.end() ? -1 : int(it - values_.begin());
}

std::int32_t TagStore::peekOption(int n) const {
    if (n < 0 || n >= kOptionCount)
        return kUnset;
    return options.at(n);
}

bool TagStore::needsVersion2() const {
    if (!messages[0].isEmpty() || !messages[1].isEmpty())
        return true;
    // Options 0 to 4 fit in a version-1 record; any option from 5 up that is set forces version 2.
    for (int n = 5; n < options.count(); ++n)
        if (options.at(n) != kUnset)
            return true;
    return false;
}

}  // namespace validator
