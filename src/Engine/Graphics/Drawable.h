#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

struct Snapshot;

/// A component that is seen while it is active and enabled. It costs nothing in a frame that is not drawn,
/// and its fields may be changed at any time.
class Drawable : public Component {
public:
    virtual void AddTo(Snapshot& snapshot) const = 0;
};

} // namespace Engine
