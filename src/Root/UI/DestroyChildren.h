#pragma once

#include "Root/Prelude.h"

namespace Root::UI {

/// Empties a list on the screen.
inline void DestroyChildren(const SceneObject& parent) {
    for (SceneObject* child : parent.Children())
        child->Destroy();
}

} // namespace Root::UI
