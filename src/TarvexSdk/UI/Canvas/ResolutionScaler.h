#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::UI::Canvas {

/// Gives its object one scale on tablets and another on phones.
class ResolutionScaler : public Component {
public:
    Vec2 tabletScale{1};
    Vec2 phoneScale{1};

    void Scale();

private:
    void Awake() override;

    bool _alreadyScaled = false;
};

} // namespace TarvexSdk::UI::Canvas
