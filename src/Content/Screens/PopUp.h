#pragma once

#include "Content/Screens/Controls.h"

namespace Content::Screens {

/// The frame of a pop-up: a dimmer that stops every press, and on it a panel under a title ribbon.
struct PopUp {
    static constexpr float Width = 920;
    /// The room across the panel for what is added to it.
    static constexpr float InnerWidth = 820;

    /// Hidden at first. The pop-up's controller goes on it.
    SceneObject& root;
    /// What is added to it lies behind the panel.
    SceneObject& backdrop;
    /// A column that grows with what is added to it; a tablet has room for children 1300 high in all.
    /// `AddCloseButton(panel)` gives it a close button.
    Stack& panel;
    Label& title;
};

/// With an empty key the title is left for a rule to set.
PopUp AddPopUp(Parent parent, std::string_view name, std::string_view titlePhrase,
               Color ribbon = Theme::Plain);

/// Of those that were added to that parent.
bool IsAnyPopUpOpen(const SceneObject& parent);

/// A card that stops presses, with the look of a pop-up's panel.
Image& AddPanel(Parent parent, std::string_view name, const Spot& spot);
/// A banner with folded ends. Returns its empty label.
Label& AddRibbon(Parent parent, const Spot& spot, Color color);
/// A banknote and an amount, side by side in the middle of a well. Returns the amount's empty label.
Label& AddMoneyAmount(Parent parent, std::string_view name, const Spot& spot);
/// A sunlit place for the picture of a prize.
SceneObject& AddShowcase(Stack& panel, float height);
/// Makes the object swell and shrink a little, and returns it.
SceneObject& Breathing(SceneObject& object);

} // namespace Content::Screens
