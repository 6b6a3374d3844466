#pragma once

#include "Prototype/Interactions/Interactable.h"

namespace Prototype::Interactions {

/// Whoever carries a `Liftable`. It is a component, so that what it carries can tell when it is gone.
class IObjectHolder : public Component {
public:
    /// What the holder aims at, or none.
    virtual Ref<Interactable> SelectedObject() const = 0;
};

} // namespace Prototype::Interactions
