#pragma once

#include <string_view>

/// What tells the bodies of the world apart.
namespace Root::Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Worker = "Worker";
inline constexpr std::string_view Customer = "Customer";
inline constexpr std::string_view Car = "Car";
inline constexpr std::string_view Dollar = "Dollar";
inline constexpr std::string_view KnockingBumper = "KnockingBumper";

} // namespace Root::Tags
