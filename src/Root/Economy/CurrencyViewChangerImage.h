#pragma once

#include "Engine/Canvas/Image.h"
#include "Root/Economy/CurrencyLooks.h"

namespace Root::Economy {

/// Shows the picture of the current map's money from its start on.
class CurrencyViewChangerImage : public Component {
public:
    Ref<Image> image;
    std::vector<WrappedSprite> wrappedSprites;

private:
    void Start() override;
};

} // namespace Root::Economy
