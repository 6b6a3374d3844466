#pragma once

#include "Root/StructureUpgrades/ProductionStructureUpgrade.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Root::Progress {
class BaseMap;
}

namespace Root::StructureUpgrades {

/// A station, an area, a worker's post, a feature or a tutorial of one map. The record lives as long as
/// the process, and only ProductionStructuresManager changes it.
struct ProductionStructure {
    std::string Id;
    /// Level 1 is taken without payment as soon as it can be bought.
    bool IsAlwaysBought = false;
    /// The stars that its bought levels have granted.
    int AlreadyTakenStars = 0;
    /// Paid so far towards the next level.
    double AlreadyPaid = 0;
    /// The highest level that can be bought now.
    int CurrentMaxLevel = 0;
    /// 0 until it is bought.
    int CurrentLevel = 0;
    std::vector<ProductionStructureUpgrade> Levels{};
    Progress::BaseMap* Map = nullptr;

    int LevelsCount() const { return std::max(1, int(Levels.size())); }

    /// The row of `level`; none at level 0 and beyond the table.
    const ProductionStructureUpgrade* UpgradeAt(int level) const {
        return level >= 1 && level <= std::ssize(Levels) ? &Levels[std::size_t(level - 1)] : nullptr;
    }

    const ProductionStructureUpgrade* CurrentLevelUpgrade() const { return UpgradeAt(CurrentLevel); }
};

} // namespace Root::StructureUpgrades
