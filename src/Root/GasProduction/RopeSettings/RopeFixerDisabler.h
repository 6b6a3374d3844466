#pragma once

#include "Root/Prelude.h"

namespace Engine {
class RopeSolver;
class RopeUpdater;
} // namespace Engine

namespace Root::GasProduction::RopeSettings {

/// Leaves the scene's rope updater only the solvers that are running, and switches it off when none is.
class RopeFixerDisabler : public Component {
public:
    Ref<Engine::RopeUpdater> fixedUpdater;

private:
    void Start() override;
    void Update() override;

    std::vector<Ref<Engine::RopeSolver>> _ropeSolvers;
};

} // namespace Root::GasProduction::RopeSettings
