/*
 * Moves an unseen point that the virtual camera follows and looks at. Start must find the
 * components first, then make the point, then attach the camera to it. After that, LateUpdate
 * works out the point's new position in HandleOffset and writes it to the scene in MoveTarget.
 */
#include "Root/Camera/PlayerCamera.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CameraBrain.h"
#include "Engine/Graphics/ThirdPersonFollow.h"
#include "Engine/Graphics/VirtualCamera.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Character/Player.h"

namespace Root::Camera {

float PlayerCamera::ClampAngle(float angle, float min, float max) {
    // With limits of -30 and 70, 370 becomes 10, but 800 only comes down to 440 and ends at 70.
    if (angle < -360)
        angle += 360;
    else if (angle > 360)
        angle -= 360;
    return std::min(std::max(angle, min), max);
}

void PlayerCamera::Reset() {
    m_cameraDistance = maxDistance;
    m_cameraTargetPitch = initialAngle;
    m_cameraTargetYaw = player->GetObject().Euler().y;
    m_cameraTargetPosition = player->Position() + Axis::Up * heightOffset;
    MoveTarget();
    // Brings the real camera along within this call instead of at the brain's next update.
    m_brain->ManualUpdate();
}

void PlayerCamera::InitializeComponents() {
    if (!player)
        player = Scenes::FindFirst<Character::Player>();
    m_camera = Get<VirtualCamera>();
    m_cameraBody = GetObject().Add<ThirdPersonFollow>();
    m_brain = Engine::Camera::Main()->Get<CameraBrain>();
}

void PlayerCamera::InitializeFollower() {
    // A child of the scene's root, not of the player, so the player's turns do not swing the view.
    m_target = Scenes::Root().AddChild(k_targetName, player->Position());
}

void PlayerCamera::InitializeCamera() {
    m_camera->follow = m_target;
    m_camera->lookAt = m_target;
    Reset();
}

void PlayerCamera::HandleOffset() {
    Ref<SceneObject> shown;
    const Vec3 goal = (CameraScheduler::TryGetTarget(shown) ? shown->Position() : player->Position()) +
                      Axis::Up * heightOffset;
    Vec3& point = m_cameraTargetPosition;

    // Height changes only when the point leaves the dead zone, and then only to its edge. With a
    // goal of 2 and zones of 0.15, a point at 2.1 stays, while one at 1 climbs towards 1.85.
    const float calmHeight = std::clamp(point.y, goal.y - verticalUpDeadZone, goal.y + verticalDownDeadZone);
    point.y = MoveTowards(point.y, calmHeight, maxVerticalSpeed * Clock::Delta());
    // The cap of 1 keeps a long frame from overshooting: at a speed of 10, a frame of 0.02 seconds
    // covers a fifth of the way, and one of 0.1 or more all of it.
    point += Flat(goal - point) * std::min(1.f, maxHorizontalSpeed * Clock::Delta());
}

void PlayerCamera::MoveTarget() {
    m_cameraBody->cameraDistance = m_cameraDistance;
    m_target->SetPosition(m_cameraTargetPosition).SetEuler({m_cameraTargetPitch, m_cameraTargetYaw, 0});
}

void PlayerCamera::Start() {
    InitializeComponents();
    InitializeFollower();
    InitializeCamera();
}

void PlayerCamera::LateUpdate() {
    HandleOffset();
    MoveTarget();
    HandleCollision();
}

} // namespace Root::Camera
