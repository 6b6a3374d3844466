/*
 * Runs a hose's solver on a countdown. Each fixed step finds out whether the hose is in view and
 * whether the nozzle has moved, raises _timeActiveLeft if there is cause, then enables the solver
 * while time is left and counts it down. Coming into view, or moving there, earns more time than
 * moving out of sight.
 */
#include "Root/GasProduction/RopeSettings/RopeSolverDisabler.h"

#include "Engine/Core/Launch.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Rope/RopeSolver.h"

namespace Root::GasProduction::RopeSettings {

namespace {
constexpr const char* MovedLine = "Object moved, solver is active";
}

void RopeSolverDisabler::Start() {
    if (movingObject)
        _lastPosition = movingObject->Position();
}

bool RopeSolverDisabler::IsObjectInView() const {
    const View view = Engine::Camera::Main()->GetView();
    return std::ranges::any_of(watchedTransforms, [&, screen = ScreenRect()](const auto& point) {
        return screen.Contains(view.ToScreen(point->Position()));
    });
}

bool RopeSolverDisabler::IsObjectMoved() {
    // Small moves add up, because the stored position changes only when a move is reported: three
    // steps of 0.004 in one direction are reported on the third.
    if (!movingObject || Distance(movingObject->Position(), _lastPosition) <= 0.01f)
        return false;
    _lastPosition = movingObject->Position();
    return true;
}

void RopeSolverDisabler::FixedUpdate() {
    const bool isInView = IsObjectInView();
    const bool isMoved = IsObjectMoved();
    if (isInView)
        CheckInView(isMoved);
    else if (isMoved)
        KeepActive(0.2f, MovedLine);
    // Stored after CheckInView, which needs the previous step's value to recognise a hose that has
    // just come into view.
    _isObjectInView = isInView;

    solver->SetEnabled(_timeActiveLeft > 0);
    if (_timeActiveLeft > 0)
        _timeActiveLeft -= Clock::Delta();
}

void RopeSolverDisabler::CheckInView(bool isMoved) {
    constexpr float OneStep = 0.01f;
    LogDebug("Some watched object is in view");
    if (!_isObjectInView)
        KeepActive(_timeToDisable, "Object first time in view, solver is active");
    else if (isMoved)
        KeepActive(_timeToDisable, MovedLine);
    else if (movingObject && movingObject->IsActiveAnimation() && _timeActiveLeft < OneStep)
        KeepActive(OneStep, "Object animation enabled, solver is active");
}

void RopeSolverDisabler::KeepActive(float time, std::string_view reason) {
    // A short request does not cut a longer one: with 1.2 s left, asking for 0.2 s leaves 1.2 s.
    _timeActiveLeft = std::max(_timeActiveLeft, time);
    LogDebug(reason);
}

void RopeSolverDisabler::LogDebug(std::string_view line) const {
    if (isDebug)
        Log::Info(line);
}

} // namespace Root::GasProduction::RopeSettings
