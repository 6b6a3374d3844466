#pragma once

#include "Content/Models/Kit.h"
#include "Content/Models/People.h"

namespace Content::Models {

/// What tells one person from another.
struct Costume {
    Color skin, shirt, sleeves, trousers, shoes;
    /// Hair, hat and glasses, about the middle of the head.
    Shape headwear;
    /// What is worn over the shirt, about the waist.
    Shape outfit;
    std::optional<Color> gloves = {};
};

Costume CostumeOf(Person person);

inline constexpr float HeadRadius = 0.42f;

/// Puts a picture on the head, so many degrees to the right of the face's middle and above it.
Shape OnHead(const Shape& picture, float right, float up);

/// A right boot that stands on the origin, with its toe to +Z.
Shape WingedBoot();

} // namespace Content::Models
