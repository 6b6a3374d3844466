#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/CharacterController.h"
#include "Prototype/Prelude.h"

namespace Prototype::FirstPerson {

/// A first-person walker for keyboard and mouse. Its object has a `CharacterController`.
class PlayerController : public Component {
public:
    enum class Mods { None, Default, Sprint };

    /// A child of the body.
    Ref<Camera> playerCamera;
    /// Degrees for each unit of the mouse's axes.
    float mouseSensitivity = 8;
    float minPitch = -90;
    float maxPitch = 90;
    bool FreezCamera = false;

    float defaultSpeed = 5;
    float defaultHeight = 1.9f;
    float smoothMoveTime = 0.1f;
    LayerMask groundMask;
    float gravity = -18;
    bool canJump = true;
    float defaultJumpHeight = 1.2f;
    bool canSprint = true;
    float sprintSpeed = 9;
    float sprintJumpHeight = 1.4f;
    bool FreezMovement = false;

    static Event<>& OnPlayerEnterPortal();

    void SetMode(Mods mod);
    /// Puts the body there, at rest.
    void SetPosition(Vec3 position);
    /// Pitch and heading, in degrees.
    void SetRotation(float rotX, float rotY);
    void SetCameraBackgroundOnSkyBox(float viewRange);
    void SetCameraBackgroundOnSolidColor(Color color, float viewRange);

    /// What these enable is the freeze: while it is on, the camera is held and the component disabled.
    void SetEnable(bool enableState = true);
    void SetDisable() { SetEnable(false); }

private:
    void Awake() override { _controller = Get<CharacterController>(); }
    void Start() override;
    void Update() override;

    void CheckGround();
    void ReadInput();
    void Look();
    void Turn();
    void Move();
    void FallOrJump();

    float _yaw = 0;
    float _pitch = 0;
    bool _inputJump = false;
    bool _inputSprint = false;
    bool _inputCrouch = false;
    Vec2 _inputMove{0};
    Vec2 _inputMouse{0};
    bool _isGrounded = false;
    Mods _currentMod = Mods::None;
    float _currentSpeed = 0;
    float _currentJumpHeight = 0;
    Vec3 _smoothV{0};
    Vec3 _velocity{0};
    float _verticalVelocity = 0;
    Ref<CharacterController> _controller;
};

} // namespace Prototype::FirstPerson
