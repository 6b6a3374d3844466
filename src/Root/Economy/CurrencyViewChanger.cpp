/*
 * Each changer looks up the current map's currency once, in `Start`, and copies the matching look
 * to its target. Later changes to the list have no effect.
 */
#include "Root/Economy/CurrencyViewChanger.h"

#include "Root/Progress/MapsManager.h"

namespace Root::Economy {
namespace {

/// Null when the list has none.
template <class Look>
const Look* CurrentLook(const std::vector<Look>& looks) {
    // The first entry wins if a currency is listed twice.
    const auto look =
        std::ranges::find(looks, Progress::MapsManager::CurrentMap().CurrencyType(), &Look::type);
    return look == looks.end() ? nullptr : &*look;
}

template <class Target>
Target& TargetOrOwn(const Ref<Target>& target, const Component& changer) {
    // The changer's own object is searched only if no target is set, so one with a target needs no
    // such component itself.
    return target ? *target : changer.Get<Target>();
}

} // namespace

void CurrencyViewChangerImage::Start() {
    if (const auto* look = CurrentLook(wrappedSprites))
        TargetOrOwn(image, *this).picture = look->sprite;
}

void CurrencyViewChangerSprite::Start() {
    if (const auto* look = CurrentLook(wrappedSprites))
        TargetOrOwn(image, *this).picture = look->sprite;
}

void CurrencyViewChangerMaterial::Start() {
    if (const auto* look = CurrentLook(wrappedMaterials))
        TargetOrOwn(meshRenderer, *this).material = look->material;
}

} // namespace Root::Economy
