#pragma once
// The built-in value types of attribute values (codes 1 to 20 of the attribute-value table) and
// the built-in lists of entity names.
#include <optional>
#include <span>
#include <string_view>

#include "validator/core/catalogue.h"

namespace validator {

inline constexpr int kFirstValueType = 1;
inline constexpr int kLastValueType = 20;
inline bool isKnownValueType(int code) {
    return code >= kFirstValueType && code <= kLastValueType;
}

// Whether a value of type code accepts the attribute's value (hasValue false: the attribute was
// written without "=").
bool valueTypeAccepts(int code, bool hasValue, std::string_view value);

// The quotation rules (option 0 of a value), with the error a value breaking the rule gives.
enum class QuoteKind { None, Single, Double };
// The error, or nothing when the rule is kept.
std::optional<Finding> quotationError(int rule, QuoteKind quote, bool quotesEquivalent);

// Built-in entity lists: which list holds the name exactly, and the list's form of a name that
// differs only in case.
bool isBuiltinEntity(std::string_view name);
std::optional<std::string_view> builtinEntityOtherCase(std::string_view name);
// The three lists themselves, as the configuration editor shows them.
enum class BuiltinEntityGroup { Html20, MathGreekSymbols, Special };
std::span<const std::string_view> builtinEntityNames(BuiltinEntityGroup group);

}  // namespace validator
