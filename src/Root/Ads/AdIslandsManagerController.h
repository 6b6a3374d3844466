#pragma once

#include "Root/Ads/AdIslandContent.h"

namespace Root::StructureUpgrades {
struct ProductionStructure;
}

namespace Root::Ads {

/// Decides when an island appears, and what it offers. Its clock stands still during the fuel tutorial.
class AdIslandsManagerController : public Component {
public:
    /// One attempt. It sets the time of the next, whether or not it succeeds.
    void CreateIsland();

private:
    void Start() override;
    void Update() override;
    AdIslandContent* PickReadyContent();

    Seconds _islandDuration = 30s;
    float _timeFromLastIsland = 0;
    float _timeToNextShow = 10;
    const StructureUpgrades::ProductionStructure* _flashBootsStructure = nullptr;
    std::vector<AdIslandContent> _islandsContent;
    bool _haveTrain = false;
};

} // namespace Root::Ads
