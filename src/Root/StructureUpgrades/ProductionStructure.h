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
    bool IsAlwaysBought = false; ///< Level 1 is taken without payment as soon as it can be bought.
    int AlreadyTakenStars = 0;   ///< The stars that its bought levels have granted.
    double AlreadyPaid = 0;      ///< Paid so far towards the next level.
    int CurrentMaxLevel = 0;     ///< The highest level that can be bought now.
    int CurrentLevel = 0;        ///< 0 until it is bought.
    std::vector<ProductionStructureUpgrade> Levels{};
    Progress::BaseMap* Map = nullptr;

    int LevelsCount() const { return std::max(1, static_cast<int>(Levels.size())); }

    /// The row of `level`; none at level 0 and beyond the table.
    const ProductionStructureUpgrade* UpgradeAt(int level) const {
        return level >= 1 && level <= std::ssize(Levels) ? &Levels[static_cast<std::size_t>(level - 1)]
                                                         : nullptr;
    }

    const ProductionStructureUpgrade* CurrentLevelUpgrade() const { return UpgradeAt(CurrentLevel); }
};

} // namespace Root::StructureUpgrades
