#pragma once

#include "Content/Templates/BuyPoint.h"
#include "Content/Templates/Parts.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"

namespace Content::Templates {

/// Says how a structure of the map stands in the scene. Places are local to the structure's own.
///
///     Structure till(shop, "shop-cashier", setting, {2, 0, 3});
///     till.SoldAt({0, 0, -2}).Locked().UpgradedAt({-3, 0, 0});
///     AddCounter(till.Area());
///     AddModel(till.AreaOnlyAt(1), Till(setting, 1));
///     AddModel(till.Area(2), Till(setting, 2));
class Structure {
public:
    Structure(SceneObject& parent, std::string id, Setting setting, Vec3 position = {});

    /// Level 1 is bought there. Keep it 1.3 clear of whatever solid thing appears, and 2.1 to the south of
    /// it, where the buy point's trigger reaches further.
    Structure& SoldAt(Vec3 position, BuyReach reach = {});
    /// Until it can be bought, a padlock stands in place of the buy point. The camera shows the padlock when
    /// the other structure, if one is named, is bought.
    Structure& Locked(std::string lookAfterStructureId = {});
    /// Every further level is bought there.
    Structure& UpgradedAt(Vec3 position, BuyReach reach = {});

    /// A new object for what is there from that level on. It swells about its origin when it appears.
    SceneObject& Area(int level = 1, Vec3 position = {});
    /// The same for what the next level replaces. At level 0 it is what stands there before the purchase.
    SceneObject& AreaOnlyAt(int level, Vec3 position = {});

    SceneObject& Object() const { return _unlock.GetObject(); }
    Root::StructureUpgrades::ProductionStructureUnlockController& Unlock() const { return _unlock; }

private:
    Root::StructureUpgrades::ProductionStructureUnlockController& _unlock;
    Setting _setting;
};

} // namespace Content::Templates
