/*
 * Builds the screens' buttons, bars, sliders and toggles out of plain boxes. The buttons get their
 * look from DressAsChunk, which also sets the face that moves; captions, icons and the warning dot
 * go on that face, so that they sink with the cap. Bars and sliders share AddTrack, whose returned
 * image becomes the slider's fill.
 */
#include "Content/Screens/Controls.h"

#include "Root/Animations/ScalePulseAnimationController.h"

namespace Content::Screens {

namespace {

/// How high a button's face stands above its foot.
constexpr float Lip = 16;

/// A cap on a foot, with one outline around both. The cap sinks into the foot.
void DressAsChunk(Button& button, SceneObject& body, Color color, float radius) {
    // A cool shade: plain grey would make the side of a pale button look dirty.
    const Color side = color * Color::Hex(0xa29fba);
    AddBox(body, "Foot", Filling({.top = Lip}), side, Theme::Raised(radius));
    button.face = AddRect(body, "Face", Filling({.bottom = Lip}));
    // 13 of the lip's 16 units, so a strip of 3 units of the foot still shows under a pressed cap.
    button.sinkDepth = Lip - 3;

    // The boxes lie one on another, later ones on top. The cap starts 6 units below the shine,
    // which leaves a light strip along the top edge. The inner radius is smaller by the outline's
    // width, so that the corners stay parallel.
    AddBox(*button.face, "Outline", Filling({.bottom = Theme::Line}), Theme::Ink, {.radius = radius});
    AddBox(*button.face, "Side", Filling({Theme::Line, Theme::Line + 3, Theme::Line, 3}), side,
           {.radius = radius - Theme::Line});
    AddBox(*button.face, "Shine", Filling(Insets::All(Theme::Line)), color.Lighter(0.55f),
           {.radius = radius - Theme::Line, .bottomColor = color});
    AddBox(*button.face, "Cap", Filling({Theme::Line, Theme::Line + 6, Theme::Line, Theme::Line}),
           color.Lighter(0.14f), {.radius = radius - Theme::Line, .bottomColor = color});
}

/// An outlined track with a fill in it, which is returned.
Image& AddTrack(SceneObject& object, Color color, Color track) {
    auto& ground = object.Add<Image>();
    ground.color = track;
    ground.box = Theme::Inked(Theme::Round);
    return AddBox(object, "Fill", Filling(Insets::All(Theme::Line - 1)), color.Lighter(0.3f),
                  {.radius = Theme::Round, .bottomColor = color.Darker(0.06f)});
}

void AddKnob(Parent parent, const Spot& spot) {
    AddBox(parent, "Knob", spot, Colors::White, Theme::Raised(Theme::Round, 0.1f));
}

// `side` is 1 for the knob on the right and -1 for the left. Its middle is 50 from the track's and
// it is 100 wide, so it ends 100 out, 5 past the track's own 95.
SceneObject& AddSwitchLook(Toggle& toggle, Color color, float side) {
    Image& track = AddBox(toggle, "Look", Sized(190, 92), color, Theme::Inked(Theme::Round));
    AddKnob(track, At(Anchor::Center, {side * 50, 2}, {100, 100}));
    return track.GetObject();
}

} // namespace

Button& AddBlankButton(Parent parent, std::string_view name, const Spot& spot, Color color) {
    auto& button = AddRect(parent, name, spot).Add<Button>();
    DressAsChunk(button, button.GetObject(), color, 42);
    return button;
}

// The caption is sized from `spot.size`, so the spot needs a real size, not one stretched between
// anchors. For 400 by 160, the height is min(116, 112) = 112, the icon's side min(100.8, 108) =
// 100.8, and the label gets 400 - 52 - 114.8 = 233.2 of width.
CaptionedButton AddButton(Parent parent, std::string_view name, const Spot& spot, Color color,
                          const Caption& caption) {
    constexpr float Spacing = 14;
    Button& button = AddBlankButton(parent, name, spot, color);
    Stack& row = AddRow(*button.face, "Caption", Filling(), Spacing);
    const float height = std::min(spot.size.y - Lip - 28, 112.f);
    const float iconSide = std::min(height * 0.9f, spot.size.x * 0.27f);
    Image* icon = nullptr;
    // Money wins when a caption has both. With neither, `icon` stays null and is returned so, and
    // the label gets the icon's room.
    if (caption.money || !caption.icon.empty())
        icon = caption.money ? &AddMoneyIcon(row, Sized(iconSide, iconSide))
                             : &AddIcon(row, Sized(iconSide, iconSide), caption.icon);

    const Spot room = Sized(spot.size.x - 52 - (icon ? iconSide + Spacing : 0), height);
    const TextStyle style = Theme::Outlined(height * 0.55f);
    Label& label = caption.phrase.empty() ? AddLabel(row, "Label", room, style)
                                          : AddPhrase(row, room, style, caption.phrase);
    label.fitsWidth = true;
    return {button, label, icon};
}

CaptionedButton AddAdButton(Parent parent, std::string_view name, const Spot& spot, std::string_view phrase) {
    return AddButton(parent, name, spot, Theme::Ad, {.icon = "Ui/Ad", .phrase = phrase});
}

Button& AddIconButton(Parent parent, std::string_view name, const Spot& spot, std::string_view picture,
                      Color color) {
    Button& button = AddBlankButton(parent, name, spot, color);
    AddIcon(*button.face, Filling(Insets::All(13)), picture);
    return button;
}

Button& AddCloseButton(Parent parent, Vec2 offset) {
    const Spot spot = At(Anchor::TopRight, offset, Vec2(Theme::TouchSize));
    // It looks smaller than the area that takes its presses.
    auto& button = AddRect(parent, "closeButton", spot).Add<Button>();
    // Keeps the button in its corner when the parent is a stack that lays out its children.
    button.Get<RectTransform>().ignoresStack = true;
    DressAsChunk(button, AddRect(button, "Look", Sized(112, 112 + Lip / 2)), Theme::Alert, Theme::Round);
    AddIcon(*button.face, Sized(66, 66), "Ui/Close");
    return button;
}

SceneObject& AddWarningDot(Button& button, std::string_view name) {
    Image& dot = AddBox(*button.face, name, At(Anchor::TopLeft, {10, -10}, {58, 58}), Theme::Alert,
                        Theme::Inked(Theme::Round));
    AddLabel(dot, "Mark", Filling(), {.size = 42}, "!");
    dot.GetObject().Add<Root::Animations::ScalePulseAnimationController>().toScale = 1.2f;
    return dot.GetObject();
}

Slider& AddBar(Parent parent, std::string_view name, const Spot& spot, Color color, Color track) {
    auto& slider = AddRect(parent, name, spot).Add<Slider>();
    slider.fillImage = AddTrack(slider.GetObject(), color, track);
    return slider;
}

Slider& AddSlider(Parent parent, std::string_view name, const Spot& spot) {
    auto& slider = AddRect(parent, name, spot).Add<Slider>();
    // 44 is half the handle's 88, so at either end of the way the handle stays within the slider's
    // own rectangle.
    SceneObject& way = AddRect(slider, "Way", Filling({.left = 44, .right = 44}));
    slider.fillImage = AddTrack(AddRect(way, "Track", Across(52)), Theme::Buy, Theme::SoftInk);
    slider.handle = AddRect(way, "Handle", Sized(88, 88)).Get<RectTransform>();
    AddKnob(*slider.handle, Filling());
    return slider;
}

Toggle& AddToggle(Parent parent, std::string_view name, const Spot& spot) {
    auto& toggle = AddRect(parent, name, spot).Add<Toggle>();
    // Both looks take the same place, so only one may be active at a time; a new toggle starts
    // with the off look.
    toggle.onLook = AddSwitchLook(toggle, Theme::Buy, 1).SetActive(false);
    toggle.offLook = AddSwitchLook(toggle, Theme::SoftInk, -1);
    return toggle;
}

} // namespace Content::Screens
