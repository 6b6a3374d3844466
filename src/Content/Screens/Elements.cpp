/*
 * Builds the plain pieces that the screens are put together from. A Spot from one of the helpers
 * says where a piece lies, AddRect makes the child object and gives it that place, and the
 * functions after it add an image, a label or a stack to such a child. They return the new
 * component, so that the caller can set the rest. Nothing is remembered here between calls.
 */
#include "Content/Screens/Elements.h"

#include "Content/Templates/MoneyPictures.h"
#include "Root/Animations/RotationAnimationController.h"
#include "Root/Economy/CurrencyViewChangerImage.h"
#include "Root/Progress/MapsManager.h"
#include "TarvexSdk/Language/Phrases.h"

namespace Content::Screens {

using TarvexSdk::Language::ShowPhrase;

Spot At(Vec2 anchor, Vec2 offset, Vec2 size) {
    // Both anchors are the same point, so nothing stretches and the size is the element's own.
    return {anchor, anchor, offset, size};
}

Spot Sized(float width, float height) {
    return At(Anchor::Center, {0, 0}, {width, height});
}

Spot Filling(Insets insets) {
    // An empty rectangle drawn in by the insets gives the difference from the parent's. With 20 on
    // all sides the size is -40 by -40, which makes the element 40 narrower and lower than its
    // parent.
    const Rect change = insets.Inside({});
    return {Anchor::BottomLeft, Anchor::TopRight, change.Center(), change.Size()};
}

Spot Across(float height) {
    // The anchors span the parent's width, so a width of 0 means no difference from it. The height
    // stays as given.
    return {Anchor::Left, Anchor::Right, {0, 0}, {0, height}};
}

SceneObject& AddRect(Parent parent, std::string_view name, const Spot& spot) {
    SceneObject& object = parent.object.AddChild(name);
    // Pin takes a single anchor, so the far one must be set after it, or a spot that stretches
    // would shrink to a point.
    object.Add<RectTransform>().Pin(spot.anchorMin, spot.offset, spot.size).anchorMax = spot.anchorMax;
    return object;
}

Stack& AddRow(Parent parent, std::string_view name, const Spot& spot, float spacing) {
    Stack& row = AddColumn(parent, name, spot, spacing);
    row.direction = Stack::Direction::Row;
    return row;
}

Stack& AddColumn(Parent parent, std::string_view name, const Spot& spot, float spacing) {
    auto& column = AddRect(parent, name, spot).Add<Stack>();
    column.spacing = spacing;
    return column;
}

Image& AddBox(Parent parent, std::string_view name, const Spot& spot, Color color, const BoxStyle& style) {
    auto& image = AddRect(parent, name, spot).Add<Image>();
    image.color = color;
    image.box = style;
    return image;
}

Image& AddWell(Parent parent, std::string_view name, const Spot& spot) {
    return AddBox(parent, name, spot, Theme::Well,
                  {.radius = 36, .border = 4, .borderColor = Theme::Well.Darker(0.08f)});
}

Image& AddIcon(Parent parent, const Spot& spot, std::string_view picture) {
    auto& image = AddRect(parent, "Icon", spot).Add<Image>();
    if (!picture.empty())
        image.picture = Picture::Load(picture);
    return image;
}

Image& AddMoneyIcon(Parent parent, const Spot& spot, std::string_view suffix) {
    // The changer only acts when it starts, which is a frame after a pop-up has first been drawn.
    const auto currency = Root::Progress::MapsManager::CurrentMap().CurrencyType();
    // A currency with the name GreenDollar and the suffix "Pile" give "Money/GreenDollarPile".
    Image& image = AddIcon(parent, spot, fmt::format("Money/{}{}", NameOf(currency), suffix));
    image.GetObject().Add<Root::Economy::CurrencyViewChangerImage>().wrappedSprites =
        Templates::MoneyPictures(suffix);
    return image;
}

Image& AddRays(Parent parent, const Spot& spot, Color color) {
    Image& rays = AddIcon(parent, spot, "Ui/Rays");
    rays.color = color;
    rays.GetObject().Add<Root::Animations::RotationAnimationController>().speed = -14;
    return rays;
}

Label& AddLabel(Parent parent, std::string_view name, const Spot& spot, const TextStyle& style,
                std::string text) {
    auto& label = AddRect(parent, name, spot).Add<Label>();
    label.style = style;
    // The label has a colour beside its style's, so the style's is carried over.
    label.color = style.color;
    label.SetText(std::move(text));
    return label;
}

Label& AddPhrase(Parent parent, const Spot& spot, const TextStyle& style, std::string_view key) {
    // The key is also the object's name, so the same phrase twice in one parent gives two children
    // with one name.
    Label& label = AddLabel(parent, key, spot, style);
    ShowPhrase(label, key);
    return label;
}

} // namespace Content::Screens
