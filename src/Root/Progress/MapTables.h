#pragma once

#include "Root/Progress/BaseMap.h"

/// The words that the maps' tables are written in.
namespace Root::Progress::MapTables {

using StructureUpgrades::ProductionStructure;
using Icon = StructureUpgrades::ProductionStructureUpdateIcon;
using Reference = LevelStepStructureReference;

inline constexpr std::nullopt_t DefaultReward = std::nullopt;

/// The step offers this structure level, shows it, and waits until it is bought.
Reference Buy(std::string id, int level = 1);

/// The step starts this tutorial and waits for its end.
Reference Play(std::string id);

/// The step opens this feature or tutorial, and goes on without it.
Reference Open(std::string id);

/// The step waits for the end of a tutorial that an earlier step opened.
Reference Await(std::string id);

UpgradeLevel Level(int number, int starsToOpen, std::optional<double> reward,
                   std::vector<std::vector<Reference>> steps);

/// A level that costs money and grants three stars.
struct PricedRow {
    double price;
    float speed;
    float moneyCount;
    int capacity;
    bool haveEmployee;
    Icon icon;
};

ProductionStructure Tutorial(std::string id);
ProductionStructure Feature(std::string id);
ProductionStructure Priced(std::string id, const std::vector<PricedRow>& rows);

} // namespace Root::Progress::MapTables
