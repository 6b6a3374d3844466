/*
 * Times the player's stay in the trigger, then advances an achievement once and disables itself.
 */
#include "Root/Production/BrenloTrashController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Common/Tags.h"
#include "Root/ToSdk/AchievementsManager.h"

namespace Root::Production {

void BrenloTrashController::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player))
        _isPlayerInside = true;
}

void BrenloTrashController::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player))
        _isPlayerInside = false;
}

void BrenloTrashController::Update() {
    constexpr float NeededSeconds = 60;
    // Tick is not reached while the player is away, so visits of 20 and 40 seconds add up.
    if (!_isPlayerInside || !_timeLeft.Tick(NeededSeconds))
        return;
    ToSdk::AchievementsManager::IncreaseProgress("brenlo", 1);
    SetEnabled(false);
}

} // namespace Root::Production
