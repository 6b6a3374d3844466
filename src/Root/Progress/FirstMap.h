/*
 * Stores one map's tables and lends them out by reference, so callers change the map's own
 * records.
 */
#pragma once

#include "Root/Progress/BaseMap.h"

namespace Root::Progress {

/// The station on the country road, with its tutorials, toilets and shop.
class FirstMap : public BaseMap {
public:
    FirstMap();

    // Forms part of the saved visit key and equals MapsManager::DefaultMap; changing it would lose
    // the stored visit.
    std::string Id() const override { return "inception"; }
    std::string SceneName() const override { return "Design"; }
    double MinAdRevenue() const override { return 150; }
    Economy::MoneyCurrencyType CurrencyType() const override {
        return Economy::MoneyCurrencyType::GreenDollar;
    }
    std::vector<UpgradeLevel>& Levels() override { return _levels; }
    std::vector<StructureUpgrades::ProductionStructure>& Structures() override { return _structures; }

private:
    // Steps keep pointers to these elements, so the vector must not reallocate.
    std::vector<UpgradeLevel> _levels;
    std::vector<StructureUpgrades::ProductionStructure> _structures;
};

} // namespace Root::Progress
