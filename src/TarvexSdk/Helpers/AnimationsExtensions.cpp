/*
 * Builds tweens that write an element's inline style. Each public method packs its range and
 * duration into a Course and passes it to Animate, directly or, for the three alpha tweens,
 * through Fade, which first settles the colour to keep. The property name given to the tween tells
 * which running tweens of the element it competes with.
 */
#include "TarvexSdk/Helpers/AnimationsExtensions.h"

namespace TarvexSdk::Helpers {
namespace {

struct Course {
    float from;
    float to;
    float duration;
};

// The start value comes from the course and not from the element's present style, so a tween
// begins at `from` whatever the element shows. The element is captured by reference and must
// outlive the tween; the course and `apply` are copied.
template <class Apply>
Tween Animate(DocumentElement& element, TweenProperty property, Course course, Apply apply) {
    return Tweens::To(
        element, property, [course] { return course.from; },
        [&element, apply](float value) { apply(element.style, value); }, course.to, course.duration);
}

// `member` picks which colour of the style is faded, so one body serves text, picture tint and
// background. `unset` stands in when the resolved style has no such colour.
Tween Fade(DocumentElement& element, TweenProperty property, Course course,
           std::optional<Color> ElementStyle::*member, Color unset) {
    // Read once, before the tween starts: a colour set on the element while the tween runs is
    // overwritten at its next step with this one.
    const Color color = (element.ResolvedStyle().*member).value_or(unset);
    return Animate(element, property, course,
                   [=](ElementStyle& style, float alpha) { style.*member = color.WithAlpha(alpha); });
}

} // namespace

Tween AnimationsExtensions::DoTextTransparent(DocumentElement& element, float from, float to,
                                              float duration) {
    return Fade(element, "color", {from, to, duration}, &ElementStyle::color, Colors::White);
}

Tween AnimationsExtensions::DoImageTintTransparent(DocumentElement& element, float from, float to,
                                                   float duration) {
    return Fade(element, "pictureTint", {from, to, duration}, &ElementStyle::pictureTint, Colors::White);
}

Tween AnimationsExtensions::DoBackgroundColorTransparent(DocumentElement& element, float from, float to,
                                                         float duration) {
    // An element without a background fades from a clear colour, where text and pictures take
    // white.
    return Fade(element, "background", {from, to, duration}, &ElementStyle::background, Colors::Clear);
}

Tween AnimationsExtensions::DoRotate(DocumentElement& element, float fromDeg, float toDeg, float duration) {
    return Animate(element, "rotation", {fromDeg, toDeg, duration},
                   [](ElementStyle& style, float angle) { style.rotation = angle; });
}

Tween AnimationsExtensions::DoScale(DocumentElement& element, float from, float to, float duration) {
    // One number drives both axes, so the element keeps its proportions.
    return Animate(element, "scale", {from, to, duration},
                   [](ElementStyle& style, float scale) { style.scale = Vec2(scale); });
}

Tween AnimationsExtensions::DoResizeInPercent(DocumentElement& element, float from, float to, float duration,
                                              SideType side) {
    // A tween of the width and one of the height do not replace each other.
    const TweenProperty property = side == SideType::Width    ? "width"
                                   : side == SideType::Height ? "height"
                                                              : "size";
    return Animate(element, property, {from, to, duration}, [side](ElementStyle& style, float percent) {
        // HeightAndWidth passes both tests, so the two sides get the same percentage; with a
        // single side the other is left untouched.
        if (side == SideType::Width || side == SideType::HeightAndWidth)
            style.width = Extent::Percent(percent);
        if (side == SideType::Height || side == SideType::HeightAndWidth)
            style.height = Extent::Percent(percent);
    });
}

} // namespace TarvexSdk::Helpers
