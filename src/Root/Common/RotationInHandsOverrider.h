#pragma once

#include "Root/Prelude.h"

namespace Root::Common {

/// How an item is turned while it lies on a carried stack.
class RotationInHandsOverrider : public Component {
public:
    /// Local Euler angles.
    Vec3 rotation;
};

} // namespace Root::Common
