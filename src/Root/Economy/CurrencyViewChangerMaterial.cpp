/*
 * Sets the material once, and leaves the target alone if no look matches.
 */
#include "Root/Economy/CurrencyViewChangerMaterial.h"

namespace Root::Economy {

void CurrencyViewChangerMaterial::Start() {
    if (const auto* look = CurrentLook(wrappedMaterials))
        TargetOrOwn(meshRenderer, *this).material = look->material;
}

} // namespace Root::Economy
