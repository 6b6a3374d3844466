/*
 * Builds cars whose wheels and body move according to how the car object itself has moved.
 * `BuildCar` hangs a `CarModel` on a child and makes `PoseActiveModel` the animator's poser, which
 * passes each pose on to the model it finds. `Pose` lets `Follow` measure the step since the last
 * pose and update the smoothed state, then applies that to wheels and shell.
 */
#include "Content/Models/CarModel.h"

#include "Content/Models/Placing.h"
#include "Content/Prelude.h"

namespace Content::Models {
namespace {

constexpr float SteeringLock = 32;
constexpr float BouncesPerSecond = 2.4f;

void PoseActiveModel(Animator& animator) {
    if (CarModel* model = animator.GetObject().FindInChildren<CarModel>())
        model->Pose(animator);
}

} // namespace

SceneObject& BuildCar(SceneObject& car, CarBody body, std::optional<int> paint) {
    // A car may be given several bodies, and they share one animator.
    if (!car.Find<Animator>())
        car.Add<Animator>();
    car.Get<Animator>().poser = PoseActiveModel;
    SceneObject& model = car.AddChild("CarModel");
    model.Add<CarModel>(body, paint);
    return model;
}

void CarModel::Awake() {
    const int paint = _paint ? *_paint : Random::Between(0, CarPaintCount - 1);
    _shell = &AddModel(GetObject(), CarShell(_body, paint));
    // The first two wheels get a positive z and are the front pair; even ones lie on the +X side.
    for (std::size_t i = 0; i < _wheels.size(); ++i)
        _wheels[i] =
            &AddModel(GetObject(), CarWheel(), CarWheelPoint * Vec3(i % 2 == 0 ? 1 : -1, 1, i < 2 ? 1 : -1));
    PoseWheels();
}

void CarModel::Pose(Animator& animator) {
    // `Follow` divides by the time passed, so a pose that covers no time leaves the motion as it
    // was.
    if (animator.PoseSeconds() > 0)
        Follow(animator.PoseSeconds());
    PoseWheels();
    const float phase = animator.Cycle(BouncesPerSecond), fuelling = animator.Eased("IsActiveFuel");
    // Everything here is scaled by `fuelling`, so the bounce fades in and out with it. The shell
    // narrows by half of what it gains in height.
    const float stretch = 0.05f * fuelling * std::sin(phase);
    const float lean = _steering * std::min(std::abs(_settledSpeed), 5.f) * 0.02f;
    _shell->SetLocalPosition({0, 0.05f * fuelling + stretch, 0})
        .SetLocalScale({1 - stretch / 2, 1 + stretch, 1});
    _shell->SetLocalEuler({_pitch + fuelling * std::cos(phase), 0, lean});
}

void CarModel::Follow(float seconds) {
    const SceneObject& car = GetObject();
    const float yaw = YawOf(car.Forward()), turn = DeltaAngle(std::exchange(_lastYaw, yaw), yaw);
    // The first pose has no earlier position and measures 0, so the speed test below also discards
    // the false turn from a yaw of 0. Backward travel comes out negative.
    const float distance = dot(car.Position() - _lastPosition.value_or(car.Position()), car.Forward());
    _lastPosition = car.Position();

    // The exponential makes smoothing independent of the frame rate: one step of 0.1 s closes 55%
    // of the gap, and so do two of 0.05 s.
    const float speed = distance / seconds, share = 1 - std::exp(-8 * seconds);
    // The wheelbase over the radius of the curve is the tangent of the steering angle: a radius of
    // twice the wheelbase gives about 27 degrees. Near standstill the quotient means nothing, so
    // the wheels straighten.
    const float steering =
        std::abs(speed) < 0.1f ? 0 : degrees(std::atan(2 * CarWheelPoint.z * radians(turn) / distance));
    _steering = Lerp(_steering, std::clamp(steering, -SteeringLock, SteeringLock), share);
    _settledSpeed = Lerp(_settledSpeed, speed, share);
    _pitch = Lerp(_pitch, std::clamp(3 * (_settledSpeed - speed), -3.f, 3.f), share);
    // Distance over the hub's height, which serves as the wheel's radius, is the angle rolled. The
    // remainder keeps it small, so a long drive costs no precision.
    _wheelAngle = std::fmod(_wheelAngle + degrees(distance / CarWheelPoint.y), 360.f);
}

void CarModel::PoseWheels() {
    for (const Ref<SceneObject>& wheel : _wheels) {
        const Vec3 hub = wheel->LocalPosition();
        // The right-hand factor acts first: it turns the wheels on the -X side to face outwards,
        // and rolling and steering then happen in the car's own axes, alike on both sides.
        wheel->SetLocalRotation(FromEuler({_wheelAngle, hub.z > 0 ? _steering : 0, 0}) *
                                FromYaw(hub.x < 0 ? 180 : 0));
    }
}

} // namespace Content::Models
