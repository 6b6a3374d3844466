/*
 * Sets the picture once, on the given renderer or else its own.
 */
#include "Root/Economy/CurrencyViewChangerSprite.h"

namespace Root::Economy {

void CurrencyViewChangerSprite::Start() {
    if (const auto* look = CurrentLook(wrappedSprites))
        TargetOrOwn(image, *this).picture = look->sprite;
}

} // namespace Root::Economy
