#pragma once

#include "Root/Prelude.h"
#include "Root/StructureUpgrades/ProductionStructure.h"

namespace Root::StructureUpgrades {

/// The base of a station that works by the row of its structure's level. It has OnStart in place of Start.
class ProductionStructureController : public Component {
public:
    std::string structureId;

    /// None until the component has started.
    const StructureUpgrades::ProductionStructure* ProductionStructure() const { return _structure; }

    /// The row last applied; none until the structure has a level.
    const ProductionStructureUpgrade* CurrentUpgrade() const { return _currentUpgrade; }

    /// Applies the row of the current level, if there is a level.
    void HandleUpgrade();

protected:
    /// Runs once, after the first row has been applied.
    virtual void OnStart() {}
    virtual void OnHandleUpgrade(const ProductionStructureUpgrade&) {}

private:
    void Start() final;

    const StructureUpgrades::ProductionStructure* _structure = nullptr;
    const ProductionStructureUpgrade* _currentUpgrade = nullptr;
};

} // namespace Root::StructureUpgrades
