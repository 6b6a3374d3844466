/*
 * Builds the stars bar, the wallet and the column of main buttons, and hands their controls to the
 * controllers that run them. The wallet's text and the buttons go to one shared
 * InGameUIController, while the stars bar has a controller of its own. The first two builders also
 * return the transforms that flying icons aim at, so they have to run before the list of effects
 * is made.
 */
#include "Content/Screens/Hud.h"

#include "Content/Screens/Controls.h"
#include "Content/Screens/PopIn.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/UI/InGameUIController.h"
#include "Root/UI/ParticleEffectCreatorController.h"
#include "Root/UI/StarsCounterUIController.h"

namespace Content::Screens {

using namespace Root::UI;

namespace {

/// The middle of the top row, from the top of the screen.
constexpr float RowY = -(Theme::Margin + 16 + Theme::TouchSize / 2);

/// Returns the place that the flying stars aim at: on the bar, where they leave the level in sight.
RectTransform& AddStarsBar(SceneObject& hud) {
    // Half of the 440 is 220, so the area's left edge lies right on the margin.
    SceneObject& area = AddRect(hud, "Stars", At(Anchor::TopLeft, {Theme::Margin + 220, RowY}, {440, 150}));
    auto& counter = area.Add<StarsCounterUIController>();
    // The bar starts 88 in, under the star, which spans from -10 to 154. The text starts at 88 +
    // 60 = 148, about where the star ends.
    counter.slider = AddBar(area, "slider", Filling({88, 37, 0, 37}), Theme::Star, Theme::Panel);
    counter.starsText = AddLabel(*counter.slider, "starsText", Filling({60, 4, 20, 4}), Theme::Bold(48));
    Image& star = AddIcon(area, At(Anchor::Left, {72, 6}, {164, 164}), "Ui/Star");
    counter.levelText =
        AddLabel(star, "levelText", At(Anchor::Center, {0, -6}, {92, 84}), Theme::Outlined(62));
    // A point without size, 200 from the left edge and so clear of the star.
    return AddRect(area, "StarsGoal", At(Anchor::Left, {200, 0}, {0, 0})).Get<RectTransform>();
}

/// Returns the banknote, which the flying ones aim at.
RectTransform& AddWallet(SceneObject& hud, InGameUIController& controller) {
    // From the right: the margin, the width of the button column, a gap of 28, and half of the
    // wallet's own 300.
    const Spot spot = At(Anchor::TopRight, {-(Theme::Margin + Theme::TouchSize + 28 + 150), RowY}, {300, 92});
    Image& pill = AddBox(hud, "Wallet", spot, Theme::Panel, Theme::Raised(Theme::Round, 0.05f));
    controller.moneyCountText = AddLabel(pill, "moneyCountText", Filling({84, 6, 26, 6}), Theme::Bold(56));
    SceneObject& banknote = AddMoneyIcon(pill, At(Anchor::Left, {14, 2}, {132, 132})).GetObject();
    // The scale jumps to 1.15 and shrinks back to 1 in a quarter of a second. Changes in quick
    // succession restart from 1.15 and don't add up.
    Root::Economy::EconomyManager::OnChangeMoneyCount().Add(
        &banknote, [&banknote] { Tweens::Scale(banknote.SetLocalScale(1.15f), 1, 0.25f); });
    return banknote.Get<RectTransform>();
}

void AddMainButtons(SceneObject& hud, InGameUIController& controller) {
    constexpr float Side = Theme::TouchSize;
    // RowY is the middle of the top row, so RowY + Side / 2 is its upper edge. A button that hangs
    // from there has its middle level with the stars and the wallet.
    Stack& column = AddColumn(
        hud, "Buttons", At(Anchor::TopRight, {-Theme::Margin - Side / 2, RowY + Side / 2}, {Side, 0}), 22);
    column.gravity = 0;
    const auto add = [&](std::string_view name, std::string_view picture) -> Button& {
        Button& button = AddIconButton(column, name, Sized(Side, Side), picture);
        button.GetObject().Add<PopIn>();
        return button;
    };
    controller.settingsButton = add("settingsButton", "Ui/Gear");
    controller.compassButton = add("compassButton", "Ui/Compass");
    controller.upgradesButton = add("upgradesButton", "Ui/Upgrades");
    controller.dailyMissionsButton = add("dailyMissionsButton", "Ui/Missions");
    controller.mapButton = add("mapButton", "Ui/Map");
    // The dots are children of their buttons, so both buttons must be in the controller by now.
    controller.dailyMissionWarning = AddWarningDot(*controller.dailyMissionsButton, "dailyMissionWarning");
    controller.mapWarning = AddWarningDot(*controller.mapButton, "mapWarning");
}

// The picture comes as a plain function pointer, so a lambda given here can't capture anything.
// The pop-in sits on the inner body, which keeps its scaling apart from the outer object that
// flies.
Template FlyingIcon(std::string name, void (*addPicture)(SceneObject&)) {
    return {std::move(name), [addPicture](SceneObject& icon) {
                icon.Add<RectTransform>().size = {132, 132};
                SceneObject& body = AddRect(icon, "Body", Filling());
                body.Add<PopIn>().fromScale = 0;
                addPicture(body);
            }};
}

} // namespace

void AddHud(Parent parent, Parent front) {
    SceneObject& hud = AddRect(parent, "Hud", Filling());
    auto& controller = hud.Add<InGameUIController>();
    RectTransform& star = AddStarsBar(hud);
    RectTransform& banknote = AddWallet(hud, controller);
    AddMainButtons(hud, controller);

    AddRect(front, "FlyingIcons", Sized(460, 400)).Add<ParticleEffectCreatorController>().effects = {
        {"dollar", FlyingIcon("FlyingDollar", [](SceneObject& icon) { AddMoneyIcon(icon, Filling()); }),
         banknote},
        {"star", FlyingIcon("FlyingStar", [](SceneObject& icon) { AddIcon(icon, Filling(), "Ui/Star"); }),
         star},
    };
}

} // namespace Content::Screens
