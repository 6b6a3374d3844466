#pragma once

#include "Content/Screens/Theme.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/Stack.h"

namespace Content::Screens {

/// What an element is added to: an object, or any of its components.
struct Parent {
    SceneObject& object;

    Parent(SceneObject& parent) : object(parent) {}
    Parent(const Component& component) : object(component.GetObject()) {}
};

/// Where an element goes in its parent. Y is up.
struct Spot {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offset;
    Vec2 size;
};

/// With its middle at an offset from a point of the parent.
Spot At(Vec2 anchor, Vec2 offset, Vec2 size);
/// In the parent's middle, or in its turn in a row or column.
Spot Sized(float width, float height);
Spot Filling(Insets insets = {});
/// As wide as the parent: for a column's children.
Spot Across(float height);

/// An empty object, to hold others.
SceneObject& AddRect(Parent parent, std::string_view name, const Spot& spot);
Stack& AddRow(Parent parent, std::string_view name, const Spot& spot, float spacing);
Stack& AddColumn(Parent parent, std::string_view name, const Spot& spot, float spacing);

Image& AddBox(Parent parent, std::string_view name, const Spot& spot, Color color, const BoxStyle& style);
/// A sunken card inside a panel.
Image& AddWell(Parent parent, std::string_view name, const Spot& spot);
/// The picture of that resource name; with an empty name, one for a rule to set.
Image& AddIcon(Parent parent, const Spot& spot, std::string_view picture);
/// A banknote of the current map's money, or with the suffix "Pile" a heap of them.
Image& AddMoneyIcon(Parent parent, const Spot& spot, std::string_view suffix = {});
/// Sun rays that turn slowly, to go behind a prize.
Image& AddRays(Parent parent, const Spot& spot, Color color);

/// A label for a fixed text or one that a rule sets.
Label& AddLabel(Parent parent, std::string_view name, const Spot& spot, const TextStyle& style,
                std::string text = {});
/// A label with the translation of a key.
Label& AddPhrase(Parent parent, const Spot& spot, const TextStyle& style, std::string_view key);

} // namespace Content::Screens
