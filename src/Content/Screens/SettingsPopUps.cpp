/*
 * Builds the settings pop-up and the two requests for a rating. Small helpers make the wells,
 * links, stars and rate button, and the public functions stack them in a panel from AddPopUp and
 * hand the controls to a controller on its root. Both rating requests come from one template and
 * differ in controller, texts and, for the last one, confetti. The builders only assign the
 * controls, so what a press does is up to the controllers.
 */
#include "Content/Screens/SettingsPopUps.h"

#include "Content/Screens/Confetti.h"
#include "Content/Screens/PopUp.h"
#include "Root/RateUs/LastRateUsUIController.h"
#include "Root/RateUs/RateUsUIController.h"
#include "Root/UI/SettingsUIController.h"

namespace Content::Screens {

namespace {

/// A well with an icon and a name at its left. Its control goes to the right.
Image& AddSetting(Stack& panel, std::string_view picture, std::string_view phrase) {
    // The well is 8 higher than a control of TouchSize, which leaves 4 above and below it.
    Image& well = AddWell(panel, "Setting", Across(Theme::TouchSize + 8));
    AddIcon(well, At(Anchor::Left, {78, 0}, {104, 104}), picture);
    AddPhrase(well, At(Anchor::Left, {280, 0}, {260, 120}), Theme::Heading(44), phrase);
    return well;
}

// Keeps the control's right edge 16 inside the well whatever its width. A width of 390 puts its
// middle 211 from the right and its left edge 406 from it. In a well 820 wide that is 414 from the
// left, just past the name, which ends at 410. A wider control would run into the name.
Spot ControlPlace(float width) {
    return At(Anchor::Right, {-16 - width / 2, 0}, {width, Theme::TouchSize});
}

/// Its name may take two lines.
Button& AddLink(Stack& row, std::string_view name, std::string_view phrase) {
    // Two links of 400 and the row's spacing of 20 fill the inner width of 820 exactly, so a third
    // link or a longer one needs new sizes.
    Button& button = AddBlankButton(row, name, Sized(400, Theme::TouchSize), Theme::Panel);
    AddPhrase(*button.face, Filling({24, 14, 24, 14}), Theme::Body(40), phrase);
    return button;
}

// The width is the caller's: the settings use the full inner width, the rating requests a narrower
// 620.
Button& AddRateButton(Stack& panel, std::string_view name, float width) {
    return AddButton(panel, name, Sized(width, 164), Theme::Buy,
                     {.icon = "Ui/Star", .phrase = "rate-us.rate"})
        .button;
}

/// Five stars in an arch.
void AddStarArch(Stack& panel) {
    SceneObject& arch = AddRect(panel, "Stars", Across(260));
    AddRays(arch, Sized(400, 400), Theme::Star);
    // Goes from the outer stars to the middle one, so each star overlaps the smaller one beside it
    // and the middle one lies on top.
    for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        // Stars shrink, move closer and sink toward the ends. Place 0 gives a size of 210 at {0,
        // 20}, place 1 gives 174 at {167, 2}, and place 2 gives 138 at {312, -52}, turned by -22
        // degrees.
        const Vec2 size(210 - 36 * std::abs(place));
        const Vec2 offset{place * (178 - 11 * std::abs(place)), 20 - 18 * place * place};
        AddIcon(arch, At(Anchor::Center, offset, size), "Ui/Star")
            .GetObject()
            .SetLocalEuler({0, 0, -11 * place});
    }
}

// Controller can be any component with a rateUsButton and a closeButton that take the buttons made
// here. Nothing else is asked of it, so the two controllers need no common base for this function.
template <class Controller>
PopUp AddRateUsPopUp(Parent parent, std::string_view name, std::string_view title, std::string_view text) {
    const PopUp popUp = AddPopUp(parent, name, title, Theme::Alert);
    AddStarArch(popUp.panel);
    AddPhrase(popUp.panel, Across(240), Theme::Body(48), text);
    auto& controller = popUp.root.Add<Controller>();
    controller.rateUsButton = AddRateButton(popUp.panel, "rateUsButton", 620);
    controller.closeButton = AddCloseButton(popUp.panel);
    return popUp;
}

} // namespace

void AddSettingsPopUp(Parent parent) {
    const PopUp popUp = AddPopUp(parent, "Settings", "settings.title");
    Stack& panel = popUp.panel;
    auto& controller = popUp.root.Add<Root::UI::SettingsUIController>();
    controller.musicSlider =
        AddSlider(AddSetting(panel, "Ui/Music", "settings.music"), "musicSlider", ControlPlace(390));
    controller.soundSlider =
        AddSlider(AddSetting(panel, "Ui/Sound", "settings.sound"), "soundSlider", ControlPlace(390));
    controller.vibrationsToggle = AddToggle(AddSetting(panel, "Ui/Vibration", "settings.vibration"),
                                            "vibrationsToggle", ControlPlace(230));
    controller.rateButton = AddRateButton(panel, "rateButton", PopUp::InnerWidth);

    // The links share one row, which is a single child of the panel's column and so costs its
    // height and one spacing.
    Stack& links = AddRow(panel, "Links", Across(Theme::TouchSize), 20);
    controller.privacyButton = AddLink(links, "privacyButton", "settings.privacy");
    controller.termsButton = AddLink(links, "termsButton", "settings.terms");
    controller.closeButton = AddCloseButton(panel);
}

void AddRateUsPopUps(Parent parent) {
    using namespace Root::RateUs;
    AddRateUsPopUp<RateUsUIController>(parent, "RateUs", "rate-us.title", "rate-us.text");
    // This result is kept because the confetti needs the backdrop, which lies behind the panel.
    // The plain request needs nothing more after it is built.
    const PopUp last = AddRateUsPopUp<LastRateUsUIController>(parent, "LastRateUs", "rate-us.last-title",
                                                              "rate-us.last-text");
    AddConfetti(last.backdrop);
}

} // namespace Content::Screens
