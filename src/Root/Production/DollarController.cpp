/*
 * Flies a banknote to the player in two stages, a jump and then a flight as a child of the
 * player's point, and pays it on landing. The value is booked as in flight at the start and taken
 * off in Land, so moneyCount must stay the same in between.
 */
#include "Root/Production/DollarController.h"

#include "Root/Character/Player.h"
#include "Root/Production/MoneyInFlight.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"

namespace Root::Production {

void DollarController::TakeDollar(SceneObject& playerMoneyPoint) {
    const float height = Random::Range(minHeight, maxHeight);
    const float width = Random::Range(minWidth, maxWidth);
    const float rotation = Random::Range(minRotation, maxRotation);
    const float delay = Random::Range(minDelay, maxDelay);
    const float duration = Random::Range(minDuration, maxDuration);
    const float scale = Random::Range(minScale, maxScale);

    const Ref<Character::Player> player = playerMoneyPoint.FindInParents<Character::Player>();
    _stats = &player->Stats();
    MoneyInFlight::Add(_stats->MapId, moneyCount);

    SceneObject& note = GetObject();
    // The spin runs along with the jump, and the flight reuses the duration: 0.4 s with a delay of
    // 0.1 s lands after 0.9 s.
    Sequence(note)
        .Append(Tweens::Jump(note, Position() + Vec3(width, height, 0), 1, duration))
        .Join(Tweens::Spin(note, {0, 0, rotation}, duration))
        .AppendInterval(delay)
        .OnComplete(this, [=, this, point = Ref(playerMoneyPoint)] { FlyInto(*point, duration, scale); });
}

void DollarController::FlyInto(SceneObject& point, float duration, float scale) {
    SceneObject& note = GetObject();
    // Parented first, so that the local target 0 is the point itself, even while the player walks
    // on.
    note.SetParent(point);
    Tweens::Scale(note, note.LocalScale() * scale, duration);
    Tweens::Move(note, Vec3(0), duration, Space::Local).OnComplete(this, [this] { Land(); });
}

void DollarController::Land() {
    MoneyInFlight::Land(_stats->MapId, moneyCount, _stats->IncomeMultiplier);
    GetObject().Destroy();
}

} // namespace Root::Production
