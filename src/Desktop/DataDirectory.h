#pragma once

#include <filesystem>

namespace Desktop {

/// The game's folder in the user's XDG data directory.
std::filesystem::path DefaultDataDirectory();

} // namespace Desktop
