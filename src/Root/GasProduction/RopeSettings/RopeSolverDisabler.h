#pragma once

#include "Root/GasProduction/GasNozzleController.h"

namespace Engine {
class RopeSolver;
}

namespace Root::GasProduction::RopeSettings {

/// Simulates a hose only while something about it can be seen to change.
class RopeSolverDisabler : public Component {
public:
    Ref<Engine::RopeSolver> solver;
    /// The hose is in view when one of these is.
    std::vector<Ref<SceneObject>> watchedTransforms;
    Ref<GasNozzleController> movingObject;
    bool isDebug = false;

    void SetTimeActive(float time) { _timeActiveLeft = time; }
    bool IsObjectInView() const;
    /// Whether the nozzle has moved since this last said so.
    bool IsObjectMoved();

private:
    void Start() override;
    void FixedUpdate() override;

    void CheckInView(bool isMoved);
    void KeepActive(float time, std::string_view reason);
    void LogDebug(std::string_view line) const;

    float _timeToDisable = 1.5f;
    Vec3 _lastPosition{0};
    float _timeActiveLeft = 0;
    bool _isObjectInView = false;
};

} // namespace Root::GasProduction::RopeSettings
