#pragma once

#include "Engine/Text/Picture.h"
#include "Root/Prelude.h"

namespace Root::Skins {

enum class SkinBoostType { MoveSpeed, Capacity, WorkersMoveSpeed, WorkersCapacity };

constexpr std::string_view NameOf(SkinBoostType type) {
    constexpr std::array Names{"MoveSpeed", "Capacity", "WorkersMoveSpeed", "WorkersCapacity"};
    return Names[std::size_t(type)];
}

/// A bonus that the carousel lists. It changes no stat.
struct SkinBoost {
    SkinBoostType type = SkinBoostType::MoveSpeed;
    int value = 0;
};

/// Another look for the player, to be had for money or for a number of ads.
struct PlayerSkin {
    /// Also the key of its look object and of its translation.
    std::string id;
    int orderInStore = 0;
    std::string skinName;
    int cost = 0;
    int adsCountToOpen = 0;
    bool isAlwaysOpen = false;
    bool isUnlocked = false;
    Picture sprite;
    std::vector<SkinBoost> boosts;

    bool IsOpen() const { return isAlwaysOpen || isUnlocked; }
};

using SkinPtr = std::shared_ptr<PlayerSkin>;

} // namespace Root::Skins
