/*
 * Tracks whether the player stands on the mark, and shows the active state by colour and a pulse.
 * Trigger events and SetAlwaysActive change the state and then call RefreshMark, which works out
 * the look from IsActive.
 */
#include "Root/Production/InteractionPointController.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Root/Common/Tags.h"

namespace Root::Production {

namespace {

// One cycle takes 1.4 s. It repeats until RefreshMark kills it.
Tween Pulse(SceneObject& mark) {
    return Sequence(mark)
        .Append(Tweens::Scale(mark, Vec3(1.2f, 1.2f, 0), 0.7f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(mark, Vec3(1, 1, 0), 0.7f).SetEase(Ease::Linear))
        .SetLoops(Tween::Forever);
}

} // namespace

void InteractionPointController::Start() {
    _spriteRenderer = GetObject().FindInChildren<SpriteRenderer>();
    RefreshMark();
}

void InteractionPointController::SetAlwaysActive(bool alwaysActive) {
    isAlwaysActive = alwaysActive;
    // From now on the player's leaving goes unnoticed, so they would count as standing here for ever.
    _isPlayerInside = _isPlayerInside && !alwaysActive;
    RefreshMark();
}

void InteractionPointController::Switch(const Collider& other, bool isInside) {
    if (isAlwaysActive || _isPlayerInside == isInside || !other.HasTag(Tags::Player))
        return;
    // Listeners run before the field changes, so they must go by the argument: IsPlayerInside
    // still gives the old value.
    onChangeActiveEvent.Raise(isInside);
    _isPlayerInside = isInside;
    RefreshMark();
}

void InteractionPointController::RefreshMark() {
    // Before Start, or without a sprite among the children, only the look is skipped; the state
    // has changed all the same.
    if (!_spriteRenderer)
        return;
    _spriteRenderer->color = IsActive() ? activeColor : Colors::White;
    if (!IsActive()) {
        _currentAnimation.Kill();
        _spriteRenderer->GetObject().SetLocalScale(1);
    } else if (!_currentAnimation.IsPlaying()) {
        _currentAnimation = Pulse(_spriteRenderer->GetObject());
    }
}

} // namespace Root::Production
