/*
 * Picks a random free child position at a suitable distance from the player and copies the island
 * template there. A slot stays in `_usedSlots` from `TryCreateAdIsland` until the island's
 * `CloseAction` runs.
 */
#include "Root/Ads/AdIslandCreator.h"

#include "Root/Ads/AdIslandController.h"
#include "Root/Character/Player.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Ads {

Ref<AdIslandController> AdIslandCreator::TryCreateAdIsland() {
    const Ref<SceneObject> slot = TarvexSdk::ListExtensions::RandomOrDefault(
        Filtered(_slots, [this](const auto& candidate) { return IsOnOffer(candidate); }));
    if (!slot)
        return {};
    _usedSlots.push_back(slot);
    return CreateAdIsland(slot);
}

AdIslandController& AdIslandCreator::CreateAdIsland(Ref<SceneObject> location) {
    auto& island = adIslandTemplate.Copy(location->Position()).Get<AdIslandController>();
    // The creator may be gone before the island is, so its reference is tested before the slot is
    // given back.
    island.CloseAction = [creator = Ref<AdIslandCreator>(this), location] {
        if (creator)
            RemoveFirst(creator->_usedSlots, location);
    };
    return island;
}

void AdIslandCreator::Start() {
    _slots.assign(GetObject().Children().begin(), GetObject().Children().end());
}

bool AdIslandCreator::IsOnOffer(const Ref<SceneObject>& slot) const {
    const float distance = Distance(slot->Position(), player->Position());
    // Both limits are inclusive: with radii of 5 and 20, a slot at exactly 20 qualifies and one at
    // 4.9 does not.
    return distance >= minRadius && distance <= maxRadius && !Contains(_usedSlots, slot);
}

} // namespace Root::Ads
