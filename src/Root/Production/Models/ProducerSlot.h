#pragma once

#include "Root/Prelude.h"

namespace Root::Production::Models {

/// One place of a producer.
struct ProducerSlot {
    Ref<SceneObject> Item;
    Vec3 WorldPosition{0};
    /// Euler angles, relative to the producer.
    Vec3 LocalRotation{0};
    /// Taken or reserved. Only a grid uses it.
    bool IsBusy = false;
};

} // namespace Root::Production::Models
