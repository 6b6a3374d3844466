#pragma once

#include "Root/Character/EntityCarryController.h"
#include "Root/Character/States/PlayerStateController.h"
#include "Root/UI/SceneUI/EmojiType.h"

#include <memory>

namespace Root::UnitsUpgrades {
struct PlayerStats;
}

namespace Root::UI::SceneUI {
class EmojiUIController;
}

namespace Root::Character {

class InputManager;

/// The player's character. Its object also has an `InputManager`, an `EntityCarryController` and a rigid
/// body.
class Player : public Component {
public:
    /// The key of its stats and of their upgrades.
    std::string playerId;
    /// Where the money that it pays comes out.
    Ref<SceneObject> topReceivePoint;
    /// Without it the character shows no emojis.
    Ref<SceneObject> emojiLocation;

    PlayerState CurrentState() const { return _currentState; }
    /// What the stick asks for in this frame, in units a second.
    Vec3 CurrentVelocity() const { return _currentVelocity; }
    EntityCarryController& CarryController() const { return *_carryController; }
    const UnitsUpgrades::PlayerStats& Stats() const { return *_stats; }

    /// False also while the player has no control, as when knocked over.
    bool PlayerNotMoving() const;
    bool HaveCarryObjects() const { return CarryController().HaveCarryObjects(); }
    bool IsAnyInHands() const { return CarryController().IsAnyInHands(); }

    /// Puts the character back where it began.
    void ResetPosition();
    void ShowEmoji(UI::SceneUI::EmojiType type);

    void ChangeState(PlayerState state) { _currentState = state; }
    void CalculateVelocity();
    void Move();
    void FaceDirectionSmooth(Vec3 direction);
    void FaceDirection(Vec3 direction, float degreesPerSecond);

private:
    /// Whatever else is in the scene finds the player started, and moved for the frame.
    int Order() const override { return -1; }
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnUpdateStats();

    PlayerState _currentState = PlayerState::Idle;
    Vec3 _currentVelocity{0};
    Vec3 _initPosition{0};
    Ref<InputManager> _inputManager;
    Ref<EntityCarryController> _carryController;
    Ref<UI::SceneUI::EmojiUIController> _emojiUIController;
    UnitsUpgrades::PlayerStats* _stats = nullptr;
    std::vector<std::unique_ptr<States::PlayerStateController>> _states;
};

} // namespace Root::Character
