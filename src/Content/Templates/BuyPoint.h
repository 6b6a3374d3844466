#pragma once

#include "Content/Templates/Parts.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/LockIndicatorController.h"

namespace Content::Templates {

/// How far a buy point's trigger reaches beyond its 1.8 square to the south. The camera looks north and down,
/// so a person who walks north at a buy point sees the top of their figure cover the plate's middle while
/// their feet are still most of a metre short of the plate's south edge; by default the trigger meets their
/// body there. Less where the ground to the south leaves no room: where a mark or a way there would leave a
/// body in both.
struct BuyReach {
    float south = 0.85f;

    /// Over the plate alone.
    static const BuyReach PlateOnly;
};

inline constexpr BuyReach BuyReach::PlateOnly{0};

/// A dashed square of 2.4 x 2.4 with an icon and a price. Both begin hidden: their structure shows them.
Root::StructureUpgrades::BuyPointController& AddBuyPoint(SceneObject& parent, Vec3 position, Setting setting,
                                                         BuyReach reach = {});
/// A padlock on a barrier, with the star of the level that opens it.
Root::StructureUpgrades::LockIndicatorController& AddLockIndicator(SceneObject& parent, Vec3 position);

} // namespace Content::Templates
