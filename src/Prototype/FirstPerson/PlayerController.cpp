/*
 * Walks and turns a body from input polled once a frame: it probes the ground, reads keys and
 * mouse, turns, chooses the mode and moves. The readings pass between these steps in fields, so
 * the order matters. `_yaw` and `_pitch` hold the view, and `Turn` writes them to the scene.
 * Horizontal velocity is smoothed, while `_verticalVelocity` is kept apart for jumps and gravity.
 */
#include "Prototype/FirstPerson/PlayerController.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"

namespace Prototype::FirstPerson {

namespace {

/// Ground this far below the feet still counts.
constexpr float GroundReach = 0.2f;
/// The speed that keeps the capsule pressed to the ground.
constexpr float PressingSpeed = -2;
/// A window that has just taken the mouse reports its jump to the middle as a movement.
constexpr double SettlingSeconds = 6;
// Compared with a squared length, so it stands for a movement of about 7.07 units.
constexpr float SquaredJerk = 50;

struct SharedEvents {
    Event<> enterPortal;
};

/// A critically damped spring's way towards the goal. `rate` is its speed, kept from call to call.
Vec3 SmoothDamp(Vec3 value, Vec3 goal, Vec3& rate, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const Vec3 push = (rate + (value - goal) * stiffness) * seconds;
    rate = (rate - push * stiffness) * decay;
    return goal + (value - goal + push) * decay;
}

} // namespace

Event<>& PlayerController::OnPlayerEnterPortal() {
    return Slot<SharedEvents>().enterPortal;
}

void PlayerController::SetMode(Mods mod) {
    // Speed and jump height are copied only on a change of mode. The initial `None` lets the first
    // call from `Start` through.
    if (std::exchange(_currentMod, mod) == mod)
        return;
    _currentSpeed = mod == Mods::Default ? defaultSpeed : mod == Mods::Sprint ? sprintSpeed : 0;
    _currentJumpHeight = mod == Mods::Default  ? defaultJumpHeight
                         : mod == Mods::Sprint ? sprintJumpHeight
                                               : 0;
}

void PlayerController::SetPosition(Vec3 position) {
    // This move bypasses the controller's own `Move`, so the controller is off meanwhile. The
    // speeds are cleared lest the old motion go on from the new place.
    _controller->SetEnabled(false);
    GetObject().SetPosition(position);
    _velocity = _smoothV = {};
    _verticalVelocity = 0;
    _controller->SetEnabled(true);
}

void PlayerController::SetRotation(float rotX, float rotY) {
    _inputMouse = {};
    // Brings the angle into the signed range that `Look` clamps: 350 becomes -10, where it would
    // otherwise be cut to `maxPitch`.
    _pitch = rotX > 180 ? rotX - 360 : rotX;
    _yaw = rotY;
    Turn();
}

void PlayerController::SetCameraBackgroundOnSkyBox(float viewRange) {
    playerCamera->background.reset();
    playerCamera->lens.farClip = viewRange;
}

void PlayerController::SetCameraBackgroundOnSolidColor(Color color, float viewRange) {
    playerCamera->background = color;
    playerCamera->lens.farClip = viewRange;
}

void PlayerController::SetEnable(bool enableState) {
    FreezCamera = enableState;
    SetEnabled(!enableState);
}

void PlayerController::Start() {
    SetMode(Mods::Default);
    Input::SetCursorLocked(true);
    _yaw = GetObject().Euler().y;
    _pitch = DeltaAngle(0, playerCamera->GetObject().LocalEuler().x);
}

void PlayerController::Update() {
    CheckGround();
    ReadInput();
    Look();
    SetMode(canSprint && _inputSprint ? Mods::Sprint : Mods::Default);
    // Gravity is applied within `Move`, so this freeze halts a fall as well.
    if (!FreezMovement)
        Move();
}

void PlayerController::CheckGround() {
    const float radius = 0.9f * _controller->Radius();
    const Bounds body = _controller->Bounds();
    // Puts the bottom of the sphere `GroundReach` below the feet. For a capsule radius of 0.5 the
    // sphere's is 0.45, and its centre lies 0.25 above them.
    const Vec3 center = body.Center() - Axis::Up * (body.Size().y / 2 - radius + GroundReach);
    _isGrounded = !Physics::Overlapping(Volume::Sphere(center, radius), groundMask).empty();
}

void PlayerController::ReadInput() {
    _inputMove = Input::MoveAxes();
    _inputMouse = Input::MouseAxes();
    _inputSprint = Input::IsHeld(Key::LeftShift);
    _inputCrouch = Input::IsHeld(Key::LeftControl);
    _inputJump = Input::IsHeld(Key::Space);
}

void PlayerController::Look() {
    if (Clock::Time() < SettlingSeconds && dot(_inputMouse, _inputMouse) > SquaredJerk)
        _inputMouse = {};
    if (FreezCamera)
        return;
    _yaw += _inputMouse.x * mouseSensitivity;
    _pitch = std::clamp(_pitch - _inputMouse.y * mouseSensitivity, minPitch, maxPitch);
    Turn();
}

void PlayerController::Turn() {
    // The body takes only the heading, so looking up or down does not tilt the walking direction.
    GetObject().SetEuler({0, _yaw, 0});
    playerCamera->GetObject().SetLocalEuler({_pitch, 0, 0});
}

void PlayerController::Move() {
    const Vec3 direction = Rotation() * Normalized(Vec3(_inputMove.x, 0, _inputMove.y));
    _velocity = SmoothDamp(_velocity, direction * _currentSpeed, _smoothV, smoothMoveTime, Clock::Delta());
    FallOrJump();
    // Replaces the smoothed height, since falling must follow gravity alone.
    _velocity.y = _verticalVelocity;
    _controller->Move(_velocity * Clock::Delta());
}

void PlayerController::FallOrJump() {
    if (_isGrounded && _verticalVelocity < 0)
        _verticalVelocity = PressingSpeed;
    // The ground still counts shortly after take-off, so the speed limit keeps a held key from
    // jumping again on the way up. The root needs a negative `gravity`: 1.2 * -2 * -18 = 43.2
    // gives about 6.6.
    if (_isGrounded && canJump && _inputJump && _verticalVelocity < 1)
        _verticalVelocity = std::sqrt(_currentJumpHeight * -2 * gravity);
    _verticalVelocity += gravity * Clock::Delta();
}

} // namespace Prototype::FirstPerson
