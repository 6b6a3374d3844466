#pragma once

#include "Root/Prelude.h"
#include "Root/StructureUpgrades/ProductionStructure.h"

namespace Root::RateUs {

/// Picks the moments at which the game asks for a rating.
class RateUsController : public Component {
public:
    void OnProductionStructureChangeLevel(const StructureUpgrades::ProductionStructure& structure);
    void OnLevelUp(int newLevel);
    void RateUsMoment();
    bool IsTimeToShow() const { return true; }

private:
    void Start() override;

    std::vector<std::string> _rateUsStructures{"train-toilet", "shop-area", "kitchen-area"};
};

} // namespace Root::RateUs
