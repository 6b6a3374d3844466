/*
 * Animates the colour through closures that hold this graphic's address; both tweens share the
 * name "color", and Fade changes alpha alone.
 */
#include "Engine/Canvas/Graphic.h"

#include "Engine/Tween/Tweens.h"

namespace Engine {

Tween Graphic::TweenColor(Color to, float duration) {
    return Tweens::To(
        *this, "color", [this] { return color; }, [this](Color now) { color = now; }, to, duration);
}

Tween Graphic::Fade(float toAlpha, float duration) {
    return Tweens::To(
        *this, "color", [this] { return color.a; }, [this](float now) { color.a = now; }, toAlpha, duration);
}

} // namespace Engine
