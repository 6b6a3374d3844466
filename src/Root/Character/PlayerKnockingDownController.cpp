/*
 * A hit from a bumper starts a coroutine that frees the body, pushes it, waits, and then stands
 * the player up with control restored. `_isDisabled` spans that whole time and keeps a second hit
 * from starting another.
 */
#include "Root/Character/PlayerKnockingDownController.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Character/InputManager.h"
#include "Root/Character/Player.h"
#include "Root/Common/Tags.h"
#include "Root/Npc/Common/EntityController.h"
#include "Root/ToSdk/AchievementsManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::Character {

using Npc::Common::EntityController;
using ToSdk::AchievementsManager;
using UI::SceneUI::EmojiType;

void PlayerKnockingDownController::OnTriggerEnter(Collider& other) {
    constexpr float LeastCarSpeed = 0.2f;
    if (_isDisabled || !other.HasTag(Tags::KnockingBumper))
        return;
    // The bumper has to lie under an `EntityController`, whose speed decides whether the hit
    // counts.
    const Ref<EntityController> car = other.GetObject().FindInParents<EntityController>();
    if (Length(car->CurrentVelocity()) < LeastCarSpeed)
        return;
    TarvexSdk::Metrics::MetricsManager::AddEvent("KnockedDown");
    AchievementsManager::IncreaseProgress("knocking-1", 1);
    AchievementsManager::IncreaseProgress("knocking-40", 1);
    // The push runs from the bumper's parent towards the bumper, wherever the player stands, and
    // its strength is `power` alone.
    Run(KnockOver(Normalized(other.Position() - other.GetObject().Parent()->Position()) * power));
    Get<Player>().ShowEmoji(EmojiType::DownedPlayer);
    car->ShowEmoji(EmojiType::CrazyDriver);
}

Task<> PlayerKnockingDownController::KnockOver(Vec3 impulse) {
    // Only the yaw is kept, and it is read before the body can tumble.
    const Quat upright = FromYaw(YawOf(GetObject().Forward()));
    SetDisabled(true);
    Get<RigidBody>().AddImpulse(impulse);
    co_await Delay(disableTime);
    SetDisabled(false);
    // A frozen body would go on lying as it fell until the stick next turned it.
    GetObject().SetRotation(upright);
}

// The flag, the body's freedom to turn and the input change together, so a player who can tumble
// cannot steer.
void PlayerKnockingDownController::SetDisabled(bool isDisabled) {
    _isDisabled = isDisabled;
    Get<RigidBody>().constraints = isDisabled ? Constraints::None : Constraints::FreezeRotation;
    Get<InputManager>().SetActive(!isDisabled);
}

} // namespace Root::Character
