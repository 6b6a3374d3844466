#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Root/Economy/CurrencyLooks.h"

namespace Root::Economy {

/// Shows the picture of the current map's money from its start on.
class CurrencyViewChangerSprite : public Component {
public:
    Ref<SpriteRenderer> image;
    std::vector<WrappedSprite> wrappedSprites;

private:
    void Start() override;
};

} // namespace Root::Economy
