#pragma once

#include "Engine/Rope/RopeSolver.h"

namespace Engine {

/// Steps ropes, after the other components' fixed updates and before physics. A scene with ropes needs one.
class RopeUpdater : public Component {
public:
    /// When it is empty as the updater wakes, it is filled with all of the scene's, also the inactive ones.
    std::vector<Ref<RopeSolver>> solvers;

private:
    int Order() const override { return 1000; }
    void Awake() override;
    void FixedUpdate() override;
};

} // namespace Engine
