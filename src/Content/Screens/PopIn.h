#pragma once

#include "Content/Prelude.h"

namespace Content::Screens {

/// Makes its object spring up to full size whenever it is shown.
class PopIn : public Component {
public:
    float fromScale = 0.6f;
    float duration = 0.3f;

private:
    void OnEnable() override {
        Tweens::Scale(GetObject().SetLocalScale(fromScale), 1, duration).SetEase(Ease::OutBack);
    }
};

} // namespace Content::Screens
