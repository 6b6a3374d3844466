#pragma once

#include "Content/Screens/Elements.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Toggle.h"

namespace Content::Screens {

// Name a control after the field that holds it: that is how the driver's `press` finds it.

/// A chunky button with nothing on it. Add what it shows to its `face`.
Button& AddBlankButton(Parent parent, std::string_view name, const Spot& spot, Color color);

/// What a button shows, from the left. Each may be left out.
struct Caption {
    /// A picture's resource name.
    std::string_view icon;
    /// A banknote of the current map's money.
    bool money = false;
    /// A translation key. Without one the label starts empty, for a rule to set.
    std::string_view phrase;
};

struct CaptionedButton {
    Button& button;
    Label& label;
    /// Null when it has none.
    Image* icon;
};

/// The spot must give the button's size, and not stretch it. For the colour take `Theme::Buy`, `Ad` or
/// `Plain`.
CaptionedButton AddButton(Parent parent, std::string_view name, const Spot& spot, Color color,
                          const Caption& caption);
/// Violet, with the sign of an ad before the translation of the key.
CaptionedButton AddAdButton(Parent parent, std::string_view name, const Spot& spot, std::string_view phrase);
Button& AddIconButton(Parent parent, std::string_view name, const Spot& spot, std::string_view picture,
                      Color color = Theme::Panel);
/// Round and red, on the parent's top right corner. It is named "closeButton".
Button& AddCloseButton(Parent parent, Vec2 offset = {-26, -26});
/// A red dot that beats on a button's corner.
SceneObject& AddWarningDot(Button& button, std::string_view name);

/// A bar that shows progress, and takes no presses.
Slider& AddBar(Parent parent, std::string_view name, const Spot& spot, Color color,
               Color track = Theme::SoftInk);
/// A bar with a handle to drag. All of the spot takes presses.
Slider& AddSlider(Parent parent, std::string_view name, const Spot& spot);
/// A switch in the middle of the spot, all of which takes presses.
Toggle& AddToggle(Parent parent, std::string_view name, const Spot& spot);

} // namespace Content::Screens
