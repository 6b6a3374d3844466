/*
 * Builds the small signs that belong to things in the scene, the fuel gauge and the guide to the
 * goal. AddWidgets makes one layer and gives its SceneUIController a template for each kind of
 * sign. Their builders run later, on a bare object, and so add the RectTransform or the follow
 * controller themselves. The fuel gauge and the goal guide are built at once instead, as there is
 * one of each. Most signs share AddBody, which hangs a springing body on a point without size.
 */
#include "Content/Screens/Widgets.h"

#include "Content/Screens/Controls.h"
#include "Content/Screens/PopIn.h"
#include "Root/Animations/MoveAnimationController.h"
#include "Root/Train/GoalLabelUIController.h"
#include "Root/UI/GiveWay.h"
#include "Root/UI/SceneUI/ActionIndicatorUIController.h"
#include "Root/UI/SceneUI/CounterTableUIController.h"
#include "Root/UI/SceneUI/EmojiUIController.h"
#include "Root/UI/SceneUI/FuelCounterUIController.h"
#include "Root/UI/SceneUI/SceneFollowUIController.h"
#include "Root/UI/SceneUI/SceneUIController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"

namespace Content::Screens {

using namespace Root::UI::SceneUI;

namespace {

/// Makes the object a point on the canvas, and returns what springs up around it. The widget's own scale is
/// its owner's.
SceneObject& AddBody(SceneObject& widget, Vec2 size, float height = 0) {
    // With no size, the widget's centre and edges are one point, so the body's offset is measured
    // from exactly there. PopIn animates the body's scale and so does not overwrite a scale set on
    // the widget.
    widget.Add<RectTransform>().size = {0, 0};
    SceneObject& body = AddRect(widget, "Body", At(Anchor::Center, {0, height}, size));
    body.Add<PopIn>();
    return body;
}

/// A speech bubble whose tip is on the widget's point.
SceneObject& AddBubble(SceneObject& widget, Vec2 size) {
    // Lifts the bubble's lower edge 22 above the point, which leaves room for the tip: a bubble
    // 112 high has its middle at 78.
    SceneObject& body = AddBody(widget, size, size.y / 2 + 22);
    // A square turned by 45 degrees, of which the lower corner shows as the tip.
    const auto addTip = [&](float side, Color color) {
        AddBox(body, "Tip", At(Anchor::Bottom, {0, 5}, {side, side}), color, {.radius = side - 26})
            .GetObject()
            .SetLocalEuler({0, 0, 45});
    };
    // The order makes one outline of bubble and tip. The ink square goes behind the bubble, then a
    // square smaller by a line's width on each side, 40 - 12 = 28, goes on top and hides the
    // bubble's border where the two meet.
    addTip(40, Theme::Ink);
    AddBox(body, "Bubble", Filling(), Theme::Panel, Theme::Inked(34));
    addTip(40 - 2 * Theme::Line, Theme::Panel);
    return body;
}

void BuildCounterTable(SceneObject& widget) {
    auto& table = widget.Add<CounterTableUIController>();
    SceneObject& bubble = AddBubble(widget, {184, 112});
    table.imageElement = AddIcon(bubble, At(Anchor::Left, {60, 0}, {86, 86}), {});
    table.counterLabel = AddLabel(bubble, "counterLabel", Filling({104, 10, 14, 10}), Theme::Bold(58));
}

void BuildImageTable(SceneObject& widget) {
    widget.Add<ImageTableUIController>().imageElement =
        AddIcon(AddBubble(widget, {120, 112}), Sized(86, 86), {});
}

void BuildActionIndicator(SceneObject& widget) {
    auto& indicator = widget.Add<ActionIndicatorUIController>();
    SceneObject& body = AddBody(widget, {148, 148});
    AddBox(body, "Dial", Filling(), Theme::Panel, Theme::Raised(Theme::Round));
    // The inset is one less than the dial's line, so the fill overlaps the ink by 1 and no light
    // seam shows between them.
    indicator.fillBackground = AddBox(body, "fillBackground", Filling(Insets::All(Theme::Line - 1)),
                                      Theme::Buy, {.radius = Theme::Round});
    indicator.fillBackground->fillMethod = FillMethod::Radial;
    // The slider has no bar of its own. Its fill image is the radial disc above, so progress runs
    // round the dial. The disc is 138 across and the inner one covers 106 of it, which leaves a
    // ring 16 wide.
    indicator.progressSlider = body.Add<Slider>();
    indicator.progressSlider->fillImage = indicator.fillBackground;
    indicator.innerBackground = AddBox(body, "innerBackground", Sized(106, 106), Theme::Plain,
                                       {.radius = Theme::Round, .border = 4, .borderColor = Theme::Ink});
    indicator.icon = AddIcon(body, Sized(76, 76), "BuyPoint/Update-ToiletRoom");
}

// The builder keeps its own copy of the picture's name, moved into the lambda. It runs after this
// function has returned, when a reference to the parameter would no longer be valid.
Template Sign(std::string name, std::string picture) {
    return {std::move(name), [picture = std::move(picture)](SceneObject& widget) {
                widget.Add<SceneFollowUIController>();
                widget.Add<Root::UI::GiveWay>();
                AddIcon(AddBody(widget, {132, 132}), Filling(), picture);
            }};
}

void BuildMaxLabel(SceneObject& widget) {
    constexpr Vec2 Size{200, 70};
    constexpr float Height = 30;
    constexpr Vec2 Padding{22, 12};
    // It hangs over the character, who may stand at the screen's edge while the camera looks away.
    auto& follow = widget.Add<SceneFollowUIController>();
    // The part of the widget to be kept in view, measured from its point. It starts at {-100, 30 -
    // 35 - 12} = {-100, -17} and is 200 by 94, so it takes in the plate's padding above and below
    // the text but not at the sides.
    follow.keepsWhole =
        Rect::At(Vec2(-Size.x / 2, Height - Size.y / 2 - Padding.y), Size + Vec2(0, 2 * Padding.y));
    // Clear of the top row and of the buttons' column at the right, which are drawn over it.
    constexpr float TopRow = Theme::Margin + 16 + Theme::TouchSize, Column = Theme::Margin + Theme::TouchSize;
    constexpr float Gap = 12;
    // The top row ends 28 + 16 + 152 = 196 below the edge and the column 28 + 152 = 180 from the
    // right, so with the gap the label keeps 208 and 192 away.
    follow.keepsOff = {.top = TopRow + Gap, .right = Column + Gap};
    Label& label = AddLabel(AddBody(widget, Size, Height), "Label", Filling(), Theme::Outlined(44), "MAX");
    label.plate = Label::Plate{Theme::Alert, Theme::Inked(Theme::Round), Padding};
}

// Does without AddBody because PopIn belongs on the picture here: each time the picture is shown
// it grows from nothing, whatever the widget itself does.
void BuildEmoji(SceneObject& widget) {
    widget.Add<RectTransform>().size = {0, 0};
    auto& emoji = widget.Add<EmojiUIController>();
    emoji.image = AddIcon(widget, At(Anchor::Center, {0, 44}, {92, 92}), {});
    emoji.image->GetObject().Add<PopIn>().fromScale = 0;
    // Adds one emoji type with its sprites. The reference to the new entry is used only within the
    // call, since the next entry may move the earlier ones.
    const auto add = [&](EmojiType type, std::initializer_list<const char*> glyphs) {
        auto& entry = emoji.emojis.emplace_back(EmojiUIController::WrappedEmoji{type, {}});
        for (const char* glyph : glyphs)
            entry.sprites.push_back(Picture::FromEmoji(glyph));
    };
    add(EmojiType::CrazyDriver, {"😡", "😤", "😠"});
    add(EmojiType::DownedPlayer, {"😵", "🤕", "💫"});
    add(EmojiType::TouchedCustomer, {"😮", "😳", "🤨"});
    add(EmojiType::CustomerInToilet, {"😌", "😖", "💩"});
    add(EmojiType::LazyWorker, {"😴", "🥱", "💤"});
    add(EmojiType::MoneyLover, {"🤑", "😎"});
}

void AddFuelGauge(SceneObject& parent) {
    // The bar is made with no width, and the gauge is given 370 as its maxWidth.
    Slider& bar = AddBar(parent, "FuelGauge", Sized(0, 62), Models::Palette::Green, Colors::White);
    auto& gauge = bar.GetObject().Add<FuelCounterUIController>();
    bar.GetObject().Add<Root::UI::GiveWay>();
    // This is the image on the slider's own object, not one made for the fill.
    gauge.fillBackground = bar.Get<Image>();
    gauge.countSlider = bar;
    gauge.countText = AddLabel(bar, "countText", Filling({22, 4, 10, 4}), Theme::Bold(46));
    gauge.maxWidth = 370;
    gauge.redColor = Theme::Alert;
    AddIcon(bar, At(Anchor::Left, {-18, 4}, {84, 84}), "Fuel/Global");
}

} // namespace

void AddWidgets(Parent parent) {
    SceneObject& layer = AddRect(parent, "Widgets", Filling());
    auto& maker = layer.Add<SceneUIController>();
    // The layer is both the controller's own object and its canvas. It fills the parent, so places
    // on the one match places on the other.
    maker.canvas = layer;
    maker.counterTableTemplate = {"CounterTable", BuildCounterTable};
    maker.imageTableTemplate = {"ImageTable", BuildImageTable};
    maker.actionIndicatorTemplate = {"ActionIndicator", BuildActionIndicator};
    maker.noFuelIndicatorTemplate = Sign("NoFuel", "Fuel/NoFuel");
    maker.noSeatsTemplate = Sign("NoSeats", "Ui/NoSeats");
    maker.maxLabelTemplate = {"MaxLabel", BuildMaxLabel};
    maker.emojiTemplate = {"Emoji", BuildEmoji};
    AddFuelGauge(layer);
}

void AddGoalGuide(Parent parent) {
    SceneObject& guide = AddRect(parent, "GoalArrow", Filling());
    // The hub has no size and the icon is 230 to its left, so turning the hub swings the icon
    // round it in a circle.
    SceneObject& hub = AddRect(guide, "arrow", Sized(0, 0));
    guide.Add<TargetDirectionUIController>().arrow = hub;
    auto& nudge = AddIcon(hub, At(Anchor::Center, {-230, 0}, {140, 140}), "Ui/Arrow")
                      .GetObject()
                      .Add<Root::Animations::MoveAnimationController>();
    nudge.moveX = nudge.moveBack = true;
    // The icon starts at -230, so it moves 45 further from the hub and then back. Keep this value
    // beyond the icon's own offset if that changes.
    nudge.endXPosition = -275;
    nudge.interval = 0;

    // The goal's middle is 310 below the top edge and it is 130 high, so it takes the room from
    // 245 to 375.
    SceneObject& goal = AddRect(parent, "Goal", At(Anchor::Top, {0, -310}, {560, 130}));
    Label& label = AddLabel(goal, "goalLabel", Filling(), Theme::Body(50));
    // Twice the weight of Body, the same as Heading, but the text stays centred and still wraps.
    label.style.weight = 0.028f;
    label.plate = Label::Plate{Theme::Panel, Theme::Raised(40), {34, 24}};
    goal.Add<Root::Train::GoalLabelUIController>().goalLabel = label;
}

} // namespace Content::Screens
