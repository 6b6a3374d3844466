#pragma once

#include "Root/Prelude.h"

namespace Engine {
class CameraBrain;
class ThirdPersonFollow;
class VirtualCamera;
} // namespace Engine

namespace Root::Character {
class Player;
}

namespace Root::Camera {

/// Moves the point that the virtual camera on its object follows: after the player, or after whatever the
/// scheduler wants shown. The view's angle is the player's heading at the start, and never changes.
class PlayerCamera : public Component {
public:
    static constexpr std::string_view k_targetName = "Player Follower Camera Target";

    /// With none, the scene's first.
    Ref<Character::Player> player;
    float maxDistance = 15;
    /// Degrees down.
    float initialAngle = 20;
    float heightOffset = 1;
    float verticalUpDeadZone = 0.15f;
    float verticalDownDeadZone = 0.15f;
    float maxVerticalSpeed = 10;
    /// The fraction of the remaining way that a second covers.
    float maxHorizontalSpeed = 10;

    /// Takes one whole turn off an angle beyond a whole turn, then clamps it.
    static float ClampAngle(float angle, float min, float max);

    /// Puts the camera behind the player at once.
    virtual void Reset();

protected:
    virtual void InitializeComponents();
    virtual void InitializeFollower();
    virtual void InitializeCamera();
    virtual void HandleOffset();
    virtual void MoveTarget();
    virtual void HandleCollision() {}

    void Start() override;
    void LateUpdate() override;

private:
    float m_cameraDistance = 0;
    float m_cameraTargetYaw = 0;
    float m_cameraTargetPitch = 0;
    Vec3 m_cameraTargetPosition{0};
    Ref<VirtualCamera> m_camera;
    Ref<ThirdPersonFollow> m_cameraBody;
    Ref<CameraBrain> m_brain;
    Ref<SceneObject> m_target;
};

} // namespace Root::Camera
