#pragma once

#include "Root/Progress/BaseMap.h"

#include <filesystem>

/// Progress made without playing for it, to set up a story, a screenshot or a measurement. The autopilot
/// never uses this.
namespace Drive {

/// Takes, free of charge, the first structure level in the order of the level table that is on offer, which
/// may be the end of a tutorial. False when the map has nothing left to offer.
bool BuyNext(Root::Progress::BaseMap& map);

/// Buys until the map has that level. Throws when it has no such level.
void BuyUpToLevel(Root::Progress::BaseMap& map, int level);

/// Buys until the structure has that level. Throws when no step offers it.
void BuyUpToStructure(Root::Progress::BaseMap& map, std::string_view structureId, int level = 1);

/// Restores the progression from the save and makes the map current, after buying what it takes to unlock
/// it. It loads no scene: the one that is loaded gets a stand-in for each structure, for the camera to look
/// at.
Root::Progress::BaseMap& BringUpProgression(std::string_view mapId);

/// Takes the save in the directory on to that level of that map, which becomes the current one, with the
/// terms accepted and with that money in its wallet, if any is given. It runs an engine of its own, so none
/// may be running.
void WriteBoughtSave(const std::filesystem::path& directory, std::string_view mapId, int level,
                     std::optional<double> money = {});

/// Takes the save in the directory on to where that structure has just come on offer, with everything before
/// it bought and the terms accepted: the moment a tutorial starts, for one.
void WriteOfferedSave(const std::filesystem::path& directory, std::string_view mapId,
                      std::string_view structureId);

} // namespace Drive
