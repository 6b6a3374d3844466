#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine {

/// What one key of the preference store holds.
using Preference = std::variant<int, float, std::string>;

/// Preferences by key, in the order of their keys.
using Preferences = std::map<std::string, Preference, std::less<>>;

} // namespace Engine
