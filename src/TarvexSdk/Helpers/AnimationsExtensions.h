#pragma once

#include "Engine/Document/DocumentElement.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Helpers {

enum class SideType { Height, Width, HeightAndWidth };

/// Tweens of a document's elements. Those of an alpha keep the colour that the element has at the call.
class AnimationsExtensions {
public:
    static Tween DoTextTransparent(DocumentElement& element, float from, float to, float duration);
    static Tween DoImageTintTransparent(DocumentElement& element, float from, float to, float duration);
    static Tween DoBackgroundColorTransparent(DocumentElement& element, float from, float to, float duration);
    static Tween DoRotate(DocumentElement& element, float fromDeg, float toDeg, float duration);
    static Tween DoScale(DocumentElement& element, float from, float to, float duration);
    static Tween DoResizeInPercent(DocumentElement& element, float from, float to, float duration,
                                   SideType side);
};

} // namespace TarvexSdk::Helpers
