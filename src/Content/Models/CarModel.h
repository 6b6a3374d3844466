#pragma once

#include "Content/Models/Vehicles.h"
#include "Engine/Animation/Animator.h"

#include <array>
#include <optional>

namespace Content::Models {

/// Builds a car of that body as a new child of `car`; with no paint given, one is drawn when it wakes. The
/// child itself never moves, so a fuel hole and bumpers may hang on it. The first call also gives `car` an
/// `Animator`, which rolls and steers the wheels of whichever such child is active, and makes it bounce
/// while the bool "IsActiveFuel" is set.
Engine::SceneObject& BuildCar(Engine::SceneObject& car, CarBody body, std::optional<int> paint = {});

/// The moving parts of one car. It learns how they move by watching its object from one pose to the next.
class CarModel : public Engine::Component {
public:
    CarModel(CarBody body, std::optional<int> paint) : _body(body), _paint(paint) {}

    void Pose(Engine::Animator& animator);

private:
    void Awake() override;
    void Follow(float seconds);
    void PoseWheels();

    CarBody _body;
    std::optional<int> _paint;
    Engine::Ref<Engine::SceneObject> _shell;
    std::array<Engine::Ref<Engine::SceneObject>, 4> _wheels;
    std::optional<Vec3> _lastPosition;
    float _lastYaw = 0;
    /// Trails the real speed; the body dips and rears by the difference.
    float _settledSpeed = 0;
    float _pitch = 0;
    float _steering = 0;
    float _wheelAngle = 0;
};

} // namespace Content::Models
