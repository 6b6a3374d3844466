#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Root/Prelude.h"

namespace Root::Common {

/// Gives its object's mesh one of the materials, by chance.
class RandomMaterialSelector : public Component {
public:
    std::vector<Material> materials; ///< At least one.

private:
    void Start() override { Get<MeshRenderer>().material = materials.at(Random::Index(materials.size())); }
};

} // namespace Root::Common
