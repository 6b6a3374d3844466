#include "Content/Screens/AchievementToast.h"

#include "Content/Screens/PopUp.h"
#include "Root/ToSdk/AchievementsUIController.h"

namespace Content::Screens {

using Root::ToSdk::AchievementsUIController;

namespace {

/// It covers the top row of the HUD, and leaves the goal under that in sight.
constexpr float Height = 200;
constexpr float Inset = 14;
/// The heights of the card's middle, from the top of the screen.
constexpr float HiddenY = Height;
constexpr float ShownY = -(Inset + Height / 2);

/// Slides the card in, leaves it for a while, and slides it out. Only time in plain sight counts.
Task<> Play(SceneObject& card, AchievementsUIController& controller) {
    card.SetActive(true);
    Tweens::MoveY(card, ShownY, 0.4f, Space::Local).SetEase(Ease::OutBack);
    for (float seen = 0; seen < 3.4f;) {
        co_await NextFrame();
        if (card.IsActive() && !IsAnyPopUpOpen(*controller.GetObject().Parent()))
            seen += Clock::Delta();
    }
    Tweens::MoveY(card, HiddenY, 0.35f, Space::Local)
        .SetEase(Ease::InBack)
        .OnComplete(&controller, [&card, &controller] {
            card.SetActive(false);
            controller.OnShowAchievementComplete();
        });
}

Image& AddMedal(SceneObject& card) {
    SceneObject& medal = AddRect(card, "Medal", At(Anchor::Left, {108, 0}, {164, 164}));
    AddRays(medal, Sized(240, 240), Theme::Star);
    AddBox(medal, "Rim", Filling(), Theme::Star, Theme::Inked(Theme::Round, 0.14f));
    AddBox(medal, "Face", Filling(Insets::All(17)), Theme::Panel, {.radius = Theme::Round});
    return AddIcon(medal, Sized(116, 116), {});
}

} // namespace

void AddAchievementToast(Parent mainUi, Parent popUps) {
    SceneObject& toast = AddRect(popUps, "Achievements", Filling());
    const Spot spot{Anchor::TopLeft, Anchor::TopRight, {0, HiddenY}, {-2 * Inset, Height}};
    SceneObject& card = AddBox(mainUi, "Toast", spot, Models::Palette::Navy, Theme::Raised(56, 0.2f))
                            .GetObject()
                            .SetActive(false);

    auto& controller = toast.Add<AchievementsUIController>();
    controller.achievementIcon = AddMedal(card);
    TextStyle name = Theme::Outlined(58, Theme::Star);
    name.align = TextAlign::Left;
    controller.achievementName = AddLabel(card, "achievementName", Filling({220, 18, 30, 104}), name);
    controller.achievementDescription = AddLabel(card, "achievementDescription", Filling({220, 94, 30, 14}),
                                                 Theme::Body(40, Colors::White, TextAlign::Left));

    controller.animator = toast.Add<Animator>();
    controller.animator->onTrigger.Add(&controller,
                                       [&card, &controller] { controller.Run(Play(card, controller)); });
}

} // namespace Content::Screens
