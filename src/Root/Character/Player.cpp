/*
 * Runs the character through its state objects: each frame the one for the current state computes
 * the velocity and may move, turn or change the state. Speed, turning and capacity come from the
 * stats of this player on the current map, fetched in `Awake` because `Start` already needs them.
 */
#include "Root/Character/Player.h"

#include "Engine/Physics/RigidBody.h"
#include "Root/Character/InputManager.h"
#include "Root/Character/States/PlayerIdleStateController.h"
#include "Root/Character/States/PlayerMoveStateController.h"
#include "Root/Progress/MapsManager.h"
#include "Root/UI/SceneUI/SceneUIController.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::Character {

void Player::Awake() {
    _inputManager = Get<InputManager>();
    _carryController = Get<EntityCarryController>();
    _stats = &UnitsUpgrades::EntityStatsManager::GetPlayerStats(playerId,
                                                                Progress::MapsManager::CurrentMap().Id());
}

void Player::Start() {
    _initPosition = Position();
    if (emojiLocation)
        _emojiUIController = UI::SceneUI::SceneUIController::Instance().CreateEmojiUI(*emojiLocation);
    _states.push_back(std::make_unique<States::PlayerIdleStateController>(*this));
    _states.push_back(std::make_unique<States::PlayerMoveStateController>(*this));
    _stats->UpdateEvent.Add(this, &Player::OnUpdateStats);
    // The event tells only of later changes, so the first capacity is set by hand.
    OnUpdateStats();
}

void Player::OnUpdateStats() {
    _carryController->capacity = _stats->Capacity;
    _carryController->CheckMaxLabel();
}

void Player::Update() {
    // The idle state comes before the move state in the list, so a change from idle to move takes
    // effect in the same frame. The change back waits for the next one.
    for (const auto& state : _states)
        if (state->SupportedState() == _currentState)
            state->UpdateState();
}

bool Player::PlayerNotMoving() const {
    return _inputManager->IsActive() && Length(_currentVelocity) <= 0.1f;
}

void Player::ResetPosition() {
    TarvexSdk::Metrics::MetricsManager::AddEvent("PlayerResetPosition");
    auto& body = Get<RigidBody>();
    body.Teleport(_initPosition);
    // Speed gathered in a fall would otherwise carry on from the starting place.
    body.velocity = Vec3(0);
}

void Player::ShowEmoji(UI::SceneUI::EmojiType type) {
    if (_emojiUIController)
        _emojiUIController->ShowEmoji(type);
}

void Player::CalculateVelocity() {
    _currentVelocity = _inputManager->GetMove() * _stats->Speed;
}

void Player::Move() {
    // At 3 units a second a frame of 0.02 seconds moves the character 0.06 units.
    if (_inputManager->IsActive())
        GetObject().SetPosition(Position() + _currentVelocity * Clock::Delta());
}

void Player::FaceDirectionSmooth(Vec3 direction) {
    FaceDirection(direction, _stats->RotationSpeed);
}

void Player::FaceDirection(Vec3 direction, float degreesPerSecond) {
    // A direction of almost no length gives no heading, so the character keeps the way it faces.
    // The bound is on the squared length, so it stands for a length of 0.00001.
    if (dot(direction, direction) >= 1e-10f && _inputManager->IsActive())
        GetObject().SetRotation(
            RotateTowards(Rotation(), LookRotation(direction), degreesPerSecond * Clock::Delta()));
}

} // namespace Root::Character
