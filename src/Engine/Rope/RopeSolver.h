#pragma once

#include "Engine/Rope/Rope.h"

namespace Engine {

/// The switch of one rope's simulation: the `RopeUpdater` steps the rope while this is active and enabled.
class RopeSolver : public Component {
public:
    Ref<Rope> rope;
};

} // namespace Engine
