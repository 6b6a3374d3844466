#pragma once

#include "Root/Prelude.h"

namespace Root::UI {

/// Empties a list at once: its rows are hidden now, and gone at the end of the frame.
inline void DestroyChildren(const SceneObject& parent) {
    for (SceneObject* child : std::vector(parent.Children()))
        child->SetActive(false).Destroy();
}

} // namespace Root::UI
