#pragma once

#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::Character {
class Player;
}

namespace Root::Ads {

class AdIslandController;

/// Puts islands near the player. Its object's children are the places where they may stand.
class AdIslandCreator : public TarvexSdk::SceneSingleton<AdIslandCreator> {
public:
    Ref<Character::Player> player;
    Template adIslandTemplate;
    /// How near to the player, and how far, an island may appear.
    float minRadius = 0;
    float maxRadius = 0;

    /// None when no place within those distances is free.
    Ref<AdIslandController> TryCreateAdIsland();
    AdIslandController& CreateAdIsland(Ref<SceneObject> location);

private:
    void Start() override;
    bool IsOnOffer(const Ref<SceneObject>& slot) const;

    std::vector<Ref<SceneObject>> _slots;
    std::vector<Ref<SceneObject>> _usedSlots;
};

} // namespace Root::Ads
