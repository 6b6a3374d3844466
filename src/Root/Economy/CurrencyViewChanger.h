#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Root/Economy/MoneyCurrencyType.h"
#include "Root/Prelude.h"

namespace Root::Economy {

struct WrappedSprite {
    MoneyCurrencyType type;
    Picture sprite;
};

struct WrappedMaterial {
    MoneyCurrencyType type;
    Material material;
};

// Each of these shows the look of the current map's money from its start on. A target that is not set is the
// one on its own object, and a list with no look for that money leaves it as it is.

class CurrencyViewChangerImage : public Component {
public:
    Ref<Image> image;
    std::vector<WrappedSprite> wrappedSprites;

private:
    void Start() override;
};

class CurrencyViewChangerSprite : public Component {
public:
    Ref<SpriteRenderer> image;
    std::vector<WrappedSprite> wrappedSprites;

private:
    void Start() override;
};

class CurrencyViewChangerMaterial : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    std::vector<WrappedMaterial> wrappedMaterials;

private:
    void Start() override;
};

} // namespace Root::Economy
