/*
 * Makes one ad offer from a copy of its content and pays it out through a callback. `Init` has to
 * come before the player can trigger the offer, since `Activate` reads the copied content.
 */
#include "Root/Ads/AdIslandController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Character/Player.h"
#include "Root/Common/Tags.h"
#include "Root/UI/AdBonusUIController.h"
#include "Root/UI/PopUpTurns.h"

namespace Root::Ads {

using UI::AdBonusUIController;

void AdIslandController::Init(const AdIslandContent& content) {
    _currentContent = content;
    for (const AdIslandObjectWrapper& look : unlockObjects)
        look.unlockObject->SetActive(look.type == content.Type);
}

void AdIslandController::Activate() {
    _activated = true;
    // An empty `IsFree` must not be called, as that would throw; the offer then needs an ad.
    const bool isFree = _currentContent.IsFree && _currentContent.IsFree();
    // Holds its own copy of the content, so the reward can still be applied after the island has
    // timed out. Only the removal depends on the island being there.
    const auto grant = [content = _currentContent, island = Ref<SceneObject>(GetObject())] {
        content.ApplyEffect(content);
        if (island)
            island->Destroy();
    };
    AdBonusUIController::Instance().Show(isFree, OfferTypeOf(_currentContent.Type),
                                         _currentContent.CurrentValue, grant);
}

void AdIslandController::OnTriggerStay(Collider& other) {
    // The offer waits while any pop-up is open, and is made once the player still stands here after it.
    if (!other.HasTag(Tags::Player) || _activated || UI::PopUpTurns::IsAnyOpen())
        return;
    if (const auto* player = other.Find<Character::Player>(); player && player->PlayerNotMoving())
        Activate();
}

void AdIslandController::OnTriggerExit(Collider& other) {
    // Leaving the pad allows a new offer, so a player who turned the first one down can step off
    // and return.
    if (other.HasTag(Tags::Player))
        _activated = false;
}

void AdIslandController::OnDestroy() {
    if (CloseAction)
        CloseAction();
}

Task<> AdIslandController::DestroyAfter(Seconds delay) {
    co_await Delay(delay);
    GetObject().Destroy();
}

} // namespace Root::Ads
