#pragma once

#include <filesystem>
#include <string>

/// The long runs that the driver's language cannot tell. Each keeps its saves in an empty directory, prints
/// its figures, and throws when it finds a fault.
namespace Soak {

/// Plays a finished map. Money must come in all the time, and nothing may pile up.
void PlayForHours(const std::filesystem::path& directory, const std::string& mapId, double hours);

/// Plays a map from its start, and is killed that many times on the way.
void KillAgainAndAgain(const std::filesystem::path& directory, const std::string& mapId, int kills);

/// Starts and plays with one stored value spoiled at a time: of all such cases the `first`, and then every
/// `stride`th.
void SpoilKeys(const std::filesystem::path& directory, int first, int stride);

} // namespace Soak
