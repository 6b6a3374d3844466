/*
 * Sets up one purchasable object: the constructor puts an unlock controller on a new child of the
 * parent, and the chained calls fill in its buy point, padlock, upgrade points and areas. What
 * they set is kept in that controller, so a Structure can be a short-lived local. SoldAt has to
 * come before Locked, which places the padlock where the buy point is.
 */
#include "Content/Templates/Structure.h"

#include "Content/Templates/BuyPoint.h"

#include <limits>

namespace Content::Templates {

using Root::StructureUpgrades::ProductionStructureUnlockController;

Structure::Structure(SceneObject& parent, std::string id, Setting setting, Vec3 position)
    : _unlock(parent.AddChild(id, position).Add<ProductionStructureUnlockController>()), _setting(setting) {
    // Moved only now, since the child object above is named by the same string.
    _unlock.structureId = std::move(id);
    _unlock.recalculateNavGraph = true;
}

Structure& Structure::SoldAt(Vec3 position, BuyReach reach) {
    _unlock.buyPoint = AddBuyPoint(Object(), position, _setting, reach);
    return *this;
}

Structure& Structure::Locked(std::string lookAfterStructureId) {
    _unlock.lockIndicator = AddLockIndicator(Object(), _unlock.buyPoint->GetObject().LocalPosition());
    _unlock.lockIndicator->lookAfterStructureId = std::move(lookAfterStructureId);
    return *this;
}

Structure& Structure::UpgradedAt(Vec3 position, BuyReach reach) {
    _unlock.upgradesPoints.push_back({.startLevel = 1,
                                      .endLevel = std::numeric_limits<int>::max(),
                                      .controller = AddBuyPoint(Object(), position, _setting, reach)});
    return *this;
}

SceneObject& Structure::Area(int level, Vec3 position) {
    // Off from the start, so that nothing in it wakes before it is bought.
    SceneObject& area = Object().AddChild(fmt::format("Level{}", level), position).SetActive(false);
    _unlock.areas.push_back({.unlockOnLevel = level, .areaObject = area});
    return area;
}

SceneObject& Structure::AreaOnlyAt(int level, Vec3 position) {
    SceneObject& area = Area(level, position);
    // Area has just appended its entry, so the last one is this area's. Level 0 unlocks on 0 and
    // is disabled on 1.
    _unlock.areas.back().disableOnLevel = level + 1;
    return area;
}

} // namespace Content::Templates
