#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Root/Prelude.h"

namespace Root::Common {

/// Gives its object's mesh one of the materials, by chance.
class RandomMaterialSelector : public Component {
public:
    /// At least one.
    std::vector<Material> materials;

private:
    void Start() override { Get<MeshRenderer>().material = materials.at(Random::Index(materials.size())); }
};

} // namespace Root::Common
