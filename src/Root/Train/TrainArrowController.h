#pragma once

#include "Root/Prelude.h"

namespace Root::Train {

/// Turns an arrow that is modelled pointing up so that it points down, and lets it bob and spin.
class TrainArrowController : public Component {
public:
    /// Heights in the world.
    float minHeight = 0;
    float maxHeight = 0;
    /// The seconds of one move up or down.
    float moveSpeed = 1;
    /// The seconds of one full turn.
    float rotateSpeed = 2;

private:
    void Start() override;
};

} // namespace Root::Train
