#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Text/Picture.h"
#include "Root/Economy/MoneyCurrencyType.h"
#include "Root/Prelude.h"
#include "Root/Progress/MapsManager.h"

namespace Root::Economy {

struct WrappedSprite {
    MoneyCurrencyType type;
    Picture sprite;
};

struct WrappedMaterial {
    MoneyCurrencyType type;
    Material material;
};

/// The look of the current map's money. Null when the list has none, and the target then stays as it is.
template <class Look>
const Look* CurrentLook(const std::vector<Look>& looks) {
    const auto look =
        std::ranges::find(looks, Progress::MapsManager::CurrentMap().CurrencyType(), &Look::type);
    return look == looks.end() ? nullptr : &*look;
}

/// A target that is not set is the one on the changer's own object.
template <class Target>
Target& TargetOrOwn(const Ref<Target>& target, const Component& changer) {
    return target ? *target : changer.Get<Target>();
}

} // namespace Root::Economy
