/*
 * Gives the second map its id, scene, currency and tables behind the BaseMap interface.
 */
#pragma once

#include "Root/Progress/BaseMap.h"

namespace Root::Progress {

/// The desert diner, with its kitchen, drive-through and cafe.
class SecondMap : public BaseMap {
public:
    SecondMap();

    std::string Id() const override { return "second_map"; }
    std::string SceneName() const override { return "SecondScene"; }
    double MinAdRevenue() const override { return 150; }
    Economy::MoneyCurrencyType CurrencyType() const override {
        return Economy::MoneyCurrencyType::BlueDollar;
    }
    std::vector<UpgradeLevel>& Levels() override { return _levels; }
    std::vector<StructureUpgrades::ProductionStructure>& Structures() override { return _structures; }

private:
    // LevelStep::Level is a plain pointer to an UpgradeLevel, so growing or reordering this vector
    // can leave such pointers aimed at the wrong place.
    std::vector<UpgradeLevel> _levels;
    std::vector<StructureUpgrades::ProductionStructure> _structures;
};

} // namespace Root::Progress
