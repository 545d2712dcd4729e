#pragma once
namespace validator {
// The version the validator reports in its results and in its registry marker.
inline constexpr char kVersionText[] = "2.55";
}  // namespace validator
