#include "Content/Screens/AchievementToast.h"

#include "Root/ToSdk/AchievementsUIController.h"

namespace Content::Screens {

using Root::ToSdk::AchievementsUIController;

namespace {

constexpr Vec2 Size{1000, 216};
/// The heights of the card's middle, from the top of the screen.
constexpr float HiddenY = Size.y;
constexpr float ShownY = -(Theme::Margin + Size.y / 2);

void Play(SceneObject& card, AchievementsUIController& controller) {
    card.SetActive(true);
    Sequence(card)
        .Append(Tweens::MoveY(card, ShownY, 0.4f, Space::Local).SetEase(Ease::OutBack))
        .AppendInterval(3)
        .Append(Tweens::MoveY(card, HiddenY, 0.35f, Space::Local).SetEase(Ease::InBack))
        .OnComplete(&controller, [&card, &controller] {
            card.SetActive(false);
            controller.OnShowAchievementComplete();
        });
}

Image& AddMedal(SceneObject& card) {
    SceneObject& medal = AddRect(card, "Medal", At(Anchor::Left, {116, 0}, {172, 172}));
    AddRays(medal, Sized(290, 290), Theme::Star);
    AddBox(medal, "Rim", Filling(), Theme::Star, Theme::Inked(Theme::Round, 0.14f));
    AddBox(medal, "Face", Filling(Insets::All(17)), Theme::Panel, {.radius = Theme::Round});
    return AddIcon(medal, Sized(122, 122), {});
}

} // namespace

void AddAchievementToast(Parent parent) {
    SceneObject& toast = AddRect(parent, "Achievements", Filling());
    SceneObject& card = AddBox(toast, "Toast", At(Anchor::Top, {0, HiddenY}, Size), Models::Palette::Navy,
                               Theme::Raised(56, 0.2f))
                            .GetObject()
                            .SetActive(false);

    auto& controller = toast.Add<AchievementsUIController>();
    controller.achievementIcon = AddMedal(card);
    TextStyle name = Theme::Outlined(58, Theme::Star);
    name.align = TextAlign::Left;
    controller.achievementName = AddLabel(card, "achievementName", Filling({232, 22, 36, 118}), name);
    controller.achievementDescription = AddLabel(card, "achievementDescription", Filling({232, 98, 36, 22}),
                                                 Theme::Body(40, Colors::White, TextAlign::Left));

    controller.animator = toast.Add<Animator>();
    controller.animator->onTrigger.Add(&controller, [&card, &controller] { Play(card, controller); });
}

} // namespace Content::Screens
