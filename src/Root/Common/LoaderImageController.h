#pragma once

#include "Engine/Canvas/Image.h"
#include "Root/Prelude.h"

namespace Root::Common {

/// Shows a picture as wide as the canvas, in its own proportions.
class LoaderImageController : public Component {
public:
    Ref<Image> image;
    Ref<RectTransform> canvasRect;
    Picture sprite;

private:
    void Start() override {
        const float width = canvasRect->LocalRect().width;
        image->picture = sprite;
        image->Get<RectTransform>().size = {width, width / sprite.Aspect()};
    }
};

} // namespace Root::Common
