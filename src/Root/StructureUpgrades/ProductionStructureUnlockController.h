#pragma once

#include "Root/Prelude.h"
#include "Root/StructureUpgrades/ProductionStructure.h"

namespace Root::StructureUpgrades {

class BuyPointController;
class LockIndicatorController;

/// A buy point that sells the next level while the structure's level is from `startLevel` to `endLevel`.
struct UpgradePointByLevel {
    int startLevel = 0;
    int endLevel = 0;
    Ref<SceneObject> upgradableObject;
    bool lookAfterUpgrade = false;
    Ref<BuyPointController> controller;
};

/// An object that is shown from one level of the structure on.
struct AreaByLevel {
    static constexpr int Never = -1;

    int unlockOnLevel = 0;
    Ref<SceneObject> areaObject;
    bool lookAfterOpen = false;
    /// From this level on it is hidden again.
    int disableOnLevel = Never;

    bool IsShownAt(int level) const {
        return level >= unlockOnLevel && (disableOnLevel == Never || level < disableOnLevel);
    }
};

/// Puts a structure of the current map into the scene: its lock, the points that sell its levels, and the
/// objects that each level brings.
class ProductionStructureUnlockController : public Component {
public:
    std::string structureId;
    /// May be none.
    Ref<LockIndicatorController> lockIndicator;
    /// Sells level 1. May be none.
    Ref<BuyPointController> buyPoint;
    std::vector<UpgradePointByLevel> upgradesPoints;
    std::vector<AreaByLevel> areas;
    bool recalculateNavGraph = false;

    /// None until the component has started.
    const StructureUpgrades::ProductionStructure* ProductionStructure() const { return _structure; }

    /// Shows the point of the next level, if that can be bought, and hides the others.
    void CheckUpgradesPoints();

    /// Shows the areas of that level and hides the others; at the first launch without any flourish.
    void CheckAreas(bool isFirstLaunch, int structureLevel);

private:
    void Awake() override;
    void Start() override;

    void OnChangeStructureMaxLevel(const StructureUpgrades::ProductionStructure& structure);
    void OnChangeStructureLevel(const StructureUpgrades::ProductionStructure& structure);
    void CheckLockState();
    void InitBuyPoint();
    const UpgradePointByLevel* CurrentUpgradePoint() const;
    void SellNextLevel(BuyPointController& point, std::function<void()> onPaid);
    void BuyNextLevel();

    StructureUpgrades::ProductionStructure* _structure = nullptr;
};

} // namespace Root::StructureUpgrades
