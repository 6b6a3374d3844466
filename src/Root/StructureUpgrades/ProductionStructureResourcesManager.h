#pragma once

#include "Engine/Text/Picture.h"
#include "Root/Prelude.h"
#include "Root/StructureUpgrades/ProductionStructureUpgrade.h"

namespace Root::StructureUpgrades {

class ProductionStructureResourcesManager {
public:
    /// The picture for a buy point; none when its resource is missing.
    static Picture GetIcon(ProductionStructureUpdateIcon icon);
};

} // namespace Root::StructureUpgrades
