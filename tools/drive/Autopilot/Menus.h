#pragma once

#include "drive/Autopilot/Lot.h"
#include "drive/Finger.h"

namespace Drive {

/// Where to tap to be rid of the topmost pop-up or panel without an ad; none when there is no such button.
std::optional<Vec2> FindWayOutOfPopUp();

/// The row in the upgrades panel, from the top, of an upgrade that is worth its price now.
std::optional<std::size_t> UpgradeWorthBuying(const Lot& lot);
/// These two leave it to the caller to close what is still open afterwards.
void BuyUpgrade(Driver& driver, Finger& finger, std::size_t row);
void ChooseMap(Driver& driver, Finger& finger, const std::string& mapId);

} // namespace Drive
