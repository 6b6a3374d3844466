#pragma once

#include "Root/Economy/MoneyCurrencyType.h"
#include "Root/Progress/UpgradeLevel.h"
#include "Root/StructureUpgrades/ProductionStructure.h"

namespace Root::Progress {

/// One map of the game. Its tables are built once and then changed in place, so their records keep
/// their addresses.
class BaseMap {
public:
    BaseMap() = default;
    BaseMap(const BaseMap&) = delete;
    BaseMap& operator=(const BaseMap&) = delete;
    virtual ~BaseMap() = default;

    bool IsVisited = false;
    bool IsUnlocked = false;
    /// The map whose level opens this one; empty when it is open from the start.
    std::string OpenOnMapId;
    int OpenOnMapLevel = 0;

    virtual std::string Id() const = 0;
    virtual std::string SceneName() const = 0;

    /// The least that the map's reward unit can be.
    virtual double MinAdRevenue() const = 0;
    virtual Economy::MoneyCurrencyType CurrencyType() const = 0;
    virtual std::vector<UpgradeLevel>& Levels() = 0;
    virtual std::vector<StructureUpgrades::ProductionStructure>& Structures() = 0;
};

} // namespace Root::Progress
