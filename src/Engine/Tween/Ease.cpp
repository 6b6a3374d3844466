#include "Engine/Tween/Ease.h"

#include "Engine/Core/Math.h"

namespace Engine {
namespace {

/// Swings about a tenth of the way back before it sets out.
float Back(float t) {
    constexpr float Swing = 1.7f;
    return t * t * (t + Swing * (t - 1));
}

/// A fall, and then three bounces, each half as long and so a quarter as high as the one before.
float Bounce(float t) {
    const float time = t * 2.75f;
    float peak = 0;
    float halfLength = 1;
    while (time > peak + halfLength && halfLength > 0.125f) {
        peak += halfLength * 1.5f;
        halfLength /= 2;
    }
    return 1 - halfLength * halfLength + (time - peak) * (time - peak);
}

} // namespace

float Eased(Ease ease, float fraction) {
    const float t = Clamp01(fraction);
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InOutSine:
        return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return 1 - Back(left);
    case Ease::OutBounce:
        return Bounce(t);
    }
    return t;
}

} // namespace Engine
