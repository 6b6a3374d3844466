/*
 * Builds the frame that the pop-ups share, and the smaller pieces they are filled with. AddPopUp
 * makes a hidden root with two children, a dimmer and then a panel, and returns references to the
 * parts for the caller to fill and wire to a controller. Showing the root sets off both
 * animations, as Dimming darkens the dimmer while PopIn springs the panel up. IsAnyPopUpOpen later
 * knows a pop-up by that same structure, so the order of the root's children matters beyond
 * drawing.
 */
#include "Content/Screens/PopUp.h"

#include "Content/Screens/PopIn.h"
#include "Root/Animations/ScalePulseAnimationController.h"
#include "Root/UI/PopUpTurns.h"
#include "TarvexSdk/Language/Phrases.h"

namespace Content::Screens {

namespace {

/// Darkens its image from clear whenever it is shown.
class Dimming : public Component {
    void OnEnable() override {
        Color& color = Get<Image>().color;
        color.a = 0;
        // The getter gives 0 and not the present alpha, so a pop-up shown again darkens from clear
        // even if its last tween was cut short.
        Tweens::To(
            *this, "alpha", [] { return 0.f; }, [&color](float alpha) { color.a = alpha; }, Theme::Dimmer.a,
            0.2f);
    }
};

} // namespace

PopUp AddPopUp(Parent parent, std::string_view name, std::string_view titlePhrase, Color ribbon) {
    SceneObject& root = AddRect(parent, name, Filling()).SetActive(false);
    root.Add<Root::UI::PopUpTurns>();
    // The dimmer has to stay the root's first child: IsAnyPopUpOpen looks for Dimming there and
    // nowhere else.
    Image& dimmer = AddBox(root, "Dimmer", Filling(), Theme::Dimmer, {});
    dimmer.stopsPresses = true;
    dimmer.GetObject().Add<Dimming>();

    SceneObject& panel = AddPanel(root, "Panel", At(Anchor::Center, {0, -24}, {PopUp::Width, 0})).GetObject();
    panel.Add<PopIn>();
    auto& column = panel.Add<Stack>();
    // Half of what the panel has over its inner width: (920 - 820) / 2 = 50 on each side.
    const float side = (PopUp::Width - PopUp::InnerWidth) / 2;
    column.padding = {side, 112, side, 54};
    column.spacing = 26;
    column.fitsContent = true;

    // The ribbon's holder is left out of the column so that it can straddle the panel's top edge.
    // Its middle is 4 above the edge and it is 144 high, so it reaches 68 down into the panel. The
    // column's top padding of 112 keeps the first child 44 below that.
    SceneObject& head = AddRect(panel, "Head", At(Anchor::Top, {0, 4}, {600, 144}));
    head.Get<RectTransform>().ignoresStack = true;
    Label& title = AddRibbon(head, Filling(), ribbon);
    if (!titlePhrase.empty())
        TarvexSdk::Language::ShowPhrase(title, titlePhrase);
    return {root, dimmer.GetObject(), column, title};
}

// Looks at direct children alone. The check for an empty child comes before front(), which must
// not be called on an empty list. A shown object without a dimmer, such as the upgrades panel,
// does not count as a pop-up.
bool IsAnyPopUpOpen(const SceneObject& parent) {
    return std::ranges::any_of(parent.Children(), [](const SceneObject* child) {
        return child->IsActiveSelf() && !child->Children().empty() &&
               child->Children().front()->Find<Dimming>();
    });
}

Image& AddPanel(Parent parent, std::string_view name, const Spot& spot) {
    BoxStyle style = Theme::Raised(60);
    style.border = 8;
    style.bottomColor = Theme::Panel.Mixed(Theme::Well, 0.35f);
    style.shadowOffset = {0, -16};
    Image& panel = AddBox(parent, name, spot, Theme::Panel, style);
    panel.stopsPresses = true;
    return panel;
}

Label& AddRibbon(Parent parent, const Spot& spot, Color color) {
    SceneObject& ribbon = AddRect(parent, "Ribbon", spot);
    // For side -1 the anchor is 0, the left end, and for 1 it is 1, the right end. The x scale of
    // -side mirrors the right tail, so one picture serves both. The tails are added before the
    // band, which therefore covers their inner parts.
    for (const float side : {-1.f, 1.f}) {
        Image& tail =
            AddIcon(ribbon, At({0.5f + side / 2, 0.5f}, {side * 8, -24}, {128, 128}), "Ui/RibbonEnd");
        tail.color = color.Darker(0.15f);
        tail.GetObject().SetLocalScale({-side, 1, 1});
    }
    BoxStyle style = Theme::Raised(30);
    style.bottomColor = color;
    AddBox(ribbon, "Band", Filling(), color.Lighter(0.25f), style);
    return AddLabel(ribbon, "Title", Filling({30, 14, 30, 14}), Theme::Outlined(72));
}

Label& AddMoneyAmount(Parent parent, std::string_view name, const Spot& spot) {
    // Icon and letters are derived from the well's height: a spot 150 high gives an icon of 126
    // and letters of about 86. The spot must therefore carry a real height, not one that is left
    // to stretch.
    const float height = spot.size.y * 0.84f;
    Stack& row = AddRow(AddWell(parent, "Amount", spot), "Row", Filling(), 22);
    AddMoneyIcon(row, Sized(height, height));
    Label& amount = AddLabel(row, name, Sized(380, height), Theme::Outlined(height * 0.68f));
    amount.fitsWidth = true;
    return amount;
}

SceneObject& AddShowcase(Stack& panel, float height) {
    SceneObject& showcase = AddRect(panel, "Showcase", Across(height));
    // The rays are larger than their place and spill over it: a height of 400 gives rays of 568,
    // 84 beyond the top and the bottom.
    AddRays(showcase, Sized(height * 1.42f, height * 1.42f), Theme::Star);
    return showcase;
}

SceneObject& Breathing(SceneObject& object) {
    object.Add<Root::Animations::ScalePulseAnimationController>().toScale = 1.06f;
    return object;
}

} // namespace Content::Screens
