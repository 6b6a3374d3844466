#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Root/Economy/CurrencyLooks.h"

namespace Root::Economy {

/// Shows the material of the current map's money from its start on.
class CurrencyViewChangerMaterial : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    std::vector<WrappedMaterial> wrappedMaterials;

private:
    void Start() override;
};

} // namespace Root::Economy
