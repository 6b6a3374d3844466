#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Document/Attributes.h"
#include "Engine/Text/Picture.h"
#include "Engine/Text/Text.h"

namespace Engine {

/// A length in pixels, or in percent of the room inside the parent.
struct Extent {
    float value = 0;
    bool isPercent = false;

    static Extent Pixels(float value) { return {value, false}; }
    static Extent Percent(float value) { return {value, true}; }

    float In(float room) const { return isPercent ? room * value / 100 : value; }
    bool operator==(const Extent&) const = default;
};

/// The axis along which an element sets its children.
enum class Flow { Row, Column };
enum class Alignment { Start, Center, End, Stretch };

/// How an element is sized and looks. What is not set comes from its classes, or else has its default. In a
/// layout each is an attribute, with a hyphen between the words of its name.
struct ElementStyle {
    /// As large as the content unless set.
    std::optional<Extent> width;
    std::optional<Extent> height;
    /// With either, the element is taken out of its parent's flow and placed from its top left corner.
    std::optional<Extent> left;
    std::optional<Extent> top;
    /// Its share of the room that is left over in the parent's flow.
    std::optional<float> grow;
    /// One number, or four: left, top, right, bottom.
    std::optional<Insets> margin;
    std::optional<Insets> padding;

    /// A column unless set.
    std::optional<Flow> flow;
    std::optional<float> gap;
    /// Where the children gather along the flow (at its start), and how they lie across it (stretched).
    std::optional<Alignment> justify;
    std::optional<Alignment> align;

    /// One that is not displayed takes no room; one that is not visible does. Both hide all inside it.
    std::optional<bool> displayed;
    std::optional<bool> visible;
    /// About its middle, with no effect on the layout. The rotation is degrees clockwise.
    std::optional<Vec2> scale;
    std::optional<float> rotation;

    std::optional<Color> background;
    /// The background blends to this colour at the bottom edge.
    std::optional<Color> backgroundBottom;
    std::optional<float> radius;
    std::optional<float> border;
    std::optional<Color> borderColor;
    /// How far below the element its shadow falls.
    std::optional<float> shadow;
    /// Stretched over the background.
    std::optional<Picture> picture;
    std::optional<Color> pictureTint;

    /// These pass from an element to all inside it.
    std::optional<Color> color;
    std::optional<Font> font;
    std::optional<float> fontSize;
    std::optional<float> fontWeight;
    std::optional<float> textOutline;
    std::optional<bool> wraps;

    static ElementStyle Read(const Attributes& attributes);

    /// Takes over all that is set in the other.
    void Apply(const ElementStyle& other);
    /// The part that passes to the elements inside.
    ElementStyle Inherited() const;
};

/// The style of all elements of a class, or of those of them that have a finger on them.
struct StyleRule {
    std::string className;
    bool whilePressed = false;
    ElementStyle style;
};

} // namespace Engine
