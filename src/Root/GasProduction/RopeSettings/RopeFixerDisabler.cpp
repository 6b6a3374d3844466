/*
 * Rebuilds the updater's solver list on each frame from the copy that Start took of it; without
 * that copy, a solver once left out could not return.
 */
#include "Root/GasProduction/RopeSettings/RopeFixerDisabler.h"

#include "Engine/Rope/RopeSolver.h"
#include "Engine/Rope/RopeUpdater.h"

namespace Root::GasProduction::RopeSettings {

void RopeFixerDisabler::Start() {
    _ropeSolvers = fixedUpdater->solvers;
}

void RopeFixerDisabler::Update() {
    auto& running = fixedUpdater->solvers;
    running.clear();
    for (const auto& solver : _ropeSolvers)
        if (solver && solver->IsActiveAndEnabled())
            running.push_back(solver);
    fixedUpdater->SetEnabled(!running.empty());
}

} // namespace Root::GasProduction::RopeSettings
