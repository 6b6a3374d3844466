/*
 * Turns the attributes of a layout element into a style, lays one style over another, and picks
 * out the part that passes to the elements inside. One table pairs each attribute name with a
 * member of the style. Reading and applying both walk that table, so they cover the same
 * properties. When reading, the type of the member selects the overload that parses the text.
 */
#include "Engine/Document/ElementStyle.h"

#include "Engine/Core/Strings.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Calls the visitor with member pointers of different types, so the visitor has to be generic. A
// property without a line here is neither read from a layout nor taken over by Apply.
template <class Visitor>
void ForEachProperty(Visitor visit) {
    visit("width", &ElementStyle::width);
    visit("height", &ElementStyle::height);
    visit("left", &ElementStyle::left);
    visit("top", &ElementStyle::top);
    visit("grow", &ElementStyle::grow);
    visit("margin", &ElementStyle::margin);
    visit("padding", &ElementStyle::padding);
    visit("flow", &ElementStyle::flow);
    visit("gap", &ElementStyle::gap);
    visit("justify", &ElementStyle::justify);
    visit("align", &ElementStyle::align);
    visit("displayed", &ElementStyle::displayed);
    visit("visible", &ElementStyle::visible);
    visit("scale", &ElementStyle::scale);
    visit("rotation", &ElementStyle::rotation);
    visit("background", &ElementStyle::background);
    visit("background-bottom", &ElementStyle::backgroundBottom);
    visit("radius", &ElementStyle::radius);
    visit("border", &ElementStyle::border);
    visit("border-color", &ElementStyle::borderColor);
    visit("shadow", &ElementStyle::shadow);
    visit("picture", &ElementStyle::picture);
    visit("picture-tint", &ElementStyle::pictureTint);
    visit("color", &ElementStyle::color);
    visit("font", &ElementStyle::font);
    visit("font-size", &ElementStyle::fontSize);
    visit("font-weight", &ElementStyle::fontWeight);
    visit("text-outline", &ElementStyle::textOutline);
    visit("wraps", &ElementStyle::wraps);
}

/// That many numbers, or one that stands for all of them.
std::vector<float> ParseNumbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, ' '))
        numbers.push_back(Attributes::ParseNumber(word));
    // An empty list fails here too, as the callers ask for 2 or 4, so there is a first number to
    // repeat below.
    if (numbers.size() != 1 && numbers.size() != count)
        throw LayoutError(fmt::format("\"{}\" is neither one number nor {}", text, count));
    // Repeats a lone number: "8" with a count of 4 gives 8, 8, 8, 8. A full list stays as it is.
    numbers.resize(count, float(numbers[0]));
    return numbers;
}

void Parse(std::string_view text, float& value) {
    value = Attributes::ParseNumber(text);
}

void Parse(std::string_view text, Extent& value) {
    value.isPercent = text.ends_with('%');
    // The flag counts as 1 in the subtraction, so "50%" loses its last character and "50" loses
    // none.
    value.value = Attributes::ParseNumber(text.substr(0, text.size() - value.isPercent));
}

void Parse(std::string_view text, Vec2& value) {
    const auto numbers = ParseNumbers(text, 2);
    value = {numbers[0], numbers[1]};
}

void Parse(std::string_view text, Insets& value) {
    const auto numbers = ParseNumbers(text, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Parse(std::string_view text, bool& value) {
    value = Attributes::ParseChoice(text, {"false", "true"});
}

void Parse(std::string_view text, Flow& value) {
    // The result is cast straight to the enum, so the words must keep the order of its
    // enumerators.
    value = Flow(Attributes::ParseChoice(text, {"row", "column"}));
}

void Parse(std::string_view text, Alignment& value) {
    value = Alignment(Attributes::ParseChoice(text, {"start", "center", "end", "stretch"}));
}

void Parse(std::string_view text, Color& value) {
    value = Attributes::ParseColor(text);
}

void Parse(std::string_view text, Picture& value) {
    value = Picture::Load(text);
}

void Parse(std::string_view text, Font& value) {
    value = Font::Load(text);
}

} // namespace

ElementStyle ElementStyle::Read(const Attributes& attributes) {
    ElementStyle style;
    ForEachProperty([&](std::string_view name, auto property) {
        // Only an attribute that is present fills its optional. An absent one stays empty, which
        // lets Apply tell it from a value equal to the default.
        if (const auto text = attributes.String(name))
            Parse(*text, (style.*property).emplace());
    });
    return style;
}

// A later call wins over an earlier one. An empty property in the other leaves this one alone, so
// applying a style can never unset anything.
void ElementStyle::Apply(const ElementStyle& other) {
    ForEachProperty([&](std::string_view, auto property) {
        if (other.*property)
            this->*property = other.*property;
    });
}

// Whatever is not named here stays empty, so sizes, margins and backgrounds do not spread to
// children.
ElementStyle ElementStyle::Inherited() const {
    return {.color = color,
            .font = font,
            .fontSize = fontSize,
            .fontWeight = fontWeight,
            .textOutline = textOutline,
            .wraps = wraps};
}

} // namespace Engine
