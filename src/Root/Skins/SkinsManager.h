#pragma once

#include "Root/Skins/PlayerSkin.h"

namespace Root::Skins {

/// The skins on sale, the one that is worn and the one that is previewed. Nothing of it is restored.
class SkinsManager {
public:
    /// The game lists none. Fill it before the carousel first opens.
    static std::vector<SkinPtr>& PlayerSkins();
    /// Both are none at first.
    static const SkinPtr& CurrentPlayerSkin();
    static const SkinPtr& CurrentDemoSkin();

    static Event<const SkinPtr&>& ChangeDemoSkinEvent();
    static Event<const SkinPtr&>& ChangePlayerSkinEvent();
    static Event<const SkinPtr&>& BuySkinEvent();

    /// Unlocks it; paying is up to the caller.
    static void BuySkin(const SkinPtr& skin);
    static void ChangePlayerSkin(const SkinPtr& skin);
    static void ChangeDemoSkin(const SkinPtr& skin);
};

} // namespace Root::Skins
