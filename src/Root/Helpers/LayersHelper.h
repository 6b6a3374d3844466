/*
 * Tells whether an object's layer is among those of a given mask.
 */
#pragma once

#include "Root/Prelude.h"

namespace Root::Helpers {

class LayersHelper {
public:
    static bool IsInLayerMask(const SceneObject& object, LayerMask mask) {
        return mask.Has(object.GetLayer());
    }
};

} // namespace Root::Helpers
