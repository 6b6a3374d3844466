/*
 * Builds the level-up pop-up and the one for income earned while away. Each starts from AddPopUp,
 * puts its controller on the hidden root, then adds rows to the panel and hands the controller the
 * texts, buttons and slider it works with. Rows stack in the order they are added, so moving a
 * call moves the row on the screen. Both offer a larger reward for an ad beside a plain way to
 * take the money.
 */
#include "Content/Screens/RewardPopUps.h"

#include "Content/Screens/Confetti.h"
#include "Content/Screens/PopIn.h"
#include "Content/Screens/PopUp.h"
#include "Root/UI/LevelUpUIController.h"
#include "Root/UI/OfflineProgressUIController.h"

namespace Content::Screens {

namespace {

constexpr Vec2 ButtonSize{620, 164};

} // namespace

void AddLevelUpPopUp(Parent parent) {
    const PopUp popUp = AddPopUp(parent, "LevelUp", "level-up.title", Theme::Alert);
    auto& controller = popUp.root.Add<Root::UI::LevelUpUIController>();
    AddConfetti(popUp.backdrop);
    // The level number is a child of the star, so it swells and shrinks with it.
    SceneObject& star =
        Breathing(AddIcon(AddShowcase(popUp.panel, 400), Sized(370, 370), "Ui/Star").GetObject());
    controller.levelText =
        AddLabel(star, "levelText", At(Anchor::Center, {0, -14}, {200, 180}), Theme::Outlined(140));

    AddPhrase(popUp.panel, Across(64), Theme::Body(46, Theme::SoftInk), "level-up.reward");
    controller.moneyCountText = AddMoneyAmount(popUp.panel, "moneyCountText", Sized(ButtonSize.x, 150));
    controller.x3AdButton =
        AddAdButton(popUp.panel, "x3AdButton", Sized(ButtonSize.x, ButtonSize.y), "level-up.take-x3").button;
    // The button comes late. Under the panel it leaves no gap till then, and nothing moves under the finger.
    SceneObject& place = AddRect(popUp.panel, "TakePlace", At(Anchor::Bottom, {0, -130}, ButtonSize));
    // Left out of the column, the place adds nothing to the panel's height. Its middle is 130
    // below the panel's bottom edge and it is 164 high, so a gap of 48 stays between panel and
    // button.
    place.Get<RectTransform>().ignoresStack = true;
    // Lifts the panel from the -24 that AddPopUp gave it to 60, which makes room for the button
    // below.
    popUp.panel.GetObject().SetLocalPosition({0, 60, 0});
    controller.hideButton = AddButton(place, "hideButton", Sized(ButtonSize.x, ButtonSize.y), Theme::Buy,
                                      {.phrase = "level-up.take"})
                                .button;
    // PopIn sits on the button itself, so the button springs up when it is shown, apart from the
    // panel's own spring.
    controller.hideButton->GetObject().Add<PopIn>();
}

void AddAwayIncomePopUp(Parent parent) {
    const PopUp popUp = AddPopUp(parent, "AwayIncome", "away-income.title");
    auto& controller = popUp.root.Add<Root::UI::OfflineProgressUIController>();
    Breathing(AddMoneyIcon(AddShowcase(popUp.panel, 310), Sized(300, 300), "Pile").GetObject());
    AddPhrase(popUp.panel, Across(110), Theme::Body(46, Theme::SoftInk), "away-income.text");
    controller.moneyCountText = AddMoneyAmount(popUp.panel, "moneyCountText", Sized(ButtonSize.x, 150));

    SceneObject& time = AddRect(popUp.panel, "Time", Sized(ButtonSize.x, 110));
    // The insets leave room for the neighbours. The clock covers the bar's left end, reaching 104
    // from the row's left side, and the longest time starts 98 from the right side, 12 clear of
    // the bar.
    controller.timeSlider = AddBar(time, "timeSlider", Filling({60, 20, 110, 20}), Theme::Plain);
    AddIcon(time, At(Anchor::Left, {50, 0}, {108, 108}), "Ui/Clock");
    // The text lies inside the slider, which starts at 60. The inset of 50 puts its left side at
    // 110, just past the clock's edge at 104.
    controller.timeLeftText =
        AddLabel(*controller.timeSlider, "timeLeftText", Filling({50, 4, 20, 4}), Theme::Outlined(44));
    controller.maxTimeText =
        AddLabel(time, "maxTimeText", At(Anchor::Right, {-48, 0}, {100, 70}), Theme::Body(48));

    const Spot button = Sized(ButtonSize.x, ButtonSize.y);
    controller.collectX2Button =
        AddAdButton(popUp.panel, "collectX2Button", button, "away-income.collect-x2").button;
    controller.collectButton =
        AddButton(popUp.panel, "collectButton", button, Theme::Buy, {.phrase = "away-income.collect"}).button;
}

} // namespace Content::Screens
