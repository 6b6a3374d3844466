/*
 * Steps the rope of each listed solver that still exists and is switched on, in list order, by the
 * clock's delta.
 */
#include "Engine/Rope/RopeUpdater.h"

#include "Engine/Scene/Scenes.h"

namespace Engine {

void RopeUpdater::Awake() {
    if (solvers.empty())
        std::ranges::copy(Scenes::FindAll<RopeSolver>(Inactive::Include), std::back_inserter(solvers));
}

void RopeUpdater::FixedUpdate() {
    for (const Ref<RopeSolver>& solver : solvers)
        if (solver && solver->IsActiveAndEnabled())
            solver->rope->Step(Clock::Delta());
}

} // namespace Engine
