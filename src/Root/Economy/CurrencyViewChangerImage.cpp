/*
 * Sets the picture once; the target is sought only after a look is found.
 */
#include "Root/Economy/CurrencyViewChangerImage.h"

namespace Root::Economy {

void CurrencyViewChangerImage::Start() {
    if (const auto* look = CurrentLook(wrappedSprites))
        TargetOrOwn(image, *this).picture = look->sprite;
}

} // namespace Root::Economy
