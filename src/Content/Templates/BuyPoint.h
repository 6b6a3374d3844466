#pragma once

#include "Content/Templates/Parts.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/LockIndicatorController.h"

namespace Content::Templates {

/// How far a buy point's trigger reaches: to the south too, where a body that the camera sees on the plate
/// still has its feet; or over the plate alone, where a mark to the south would leave a body in both.
enum class BuyReach { SouthToo, PlateOnly };

/// A dashed square of 2.4 x 2.4 with an icon and a price. Both begin hidden: their structure shows them.
Root::StructureUpgrades::BuyPointController& AddBuyPoint(SceneObject& parent, Vec3 position, Setting setting,
                                                         BuyReach reach = BuyReach::SouthToo);
/// A padlock on a barrier, with the star of the level that opens it.
Root::StructureUpgrades::LockIndicatorController& AddLockIndicator(SceneObject& parent, Vec3 position);

} // namespace Content::Templates
