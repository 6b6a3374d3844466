/*
 * Builds the movement stick and the tutorial's hint for it. Both are made of the same base and
 * knob, so the hint looks like the real control. The stick gets references to its parts to work
 * with, while the hint's knob is moved by FigureOfEight and carries the hand along as its child.
 */
#include "Content/Screens/StickScreen.h"

namespace Content::Screens {

namespace {

/// Leads its object round a figure of eight.
class FigureOfEight : public Component {
    void Update() override {
        // The remainder is taken before the cast to float, so the movement stays smooth however
        // large the clock's time grows. One round lasts 2 * Pi / 2.2, about 2.9 seconds.
        const auto phase = float(std::fmod(Clock::Time() * 2.2, 2 * Pi));
        // Up and down runs twice as fast as sideways, which makes the eight: a phase of Pi / 4
        // gives about {67, 45}, and Pi / 2 gives {95, 0}.
        GetObject().SetLocalPosition({95 * std::sin(phase), 45 * std::sin(2 * phase), 0});
    }
};

Image& AddBase(Parent parent, const Spot& spot) {
    return AddBox(parent, "Base", spot, Theme::Ink.WithAlpha(0.24f),
                  {.radius = Theme::Round, .border = 8, .borderColor = Colors::White.WithAlpha(0.8f)});
}

Image& AddKnob(Image& base) {
    return AddBox(base, "Knob", Sized(136, 136), Colors::White, Theme::Raised(Theme::Round, 0.14f));
}

} // namespace

Stick& AddStick(Parent parent) {
    auto& stick = AddRect(parent, "Stick", Filling()).Add<Stick>();
    Image& base = AddBase(stick, Sized(310, 310));
    stick.base = base.Get<RectTransform>();
    stick.knob = AddKnob(base).Get<RectTransform>();
    return stick;
}

SceneObject& AddStickHint(Parent parent) {
    SceneObject& hint =
        AddRect(parent, "movingTrainPopUp", At(Anchor::Bottom, {0, 350}, {860, 310})).SetActive(false);
    AddPhrase(hint, At(Anchor::Top, {0, 100}, {860, 100}), Theme::Outlined(64), "stick.hint").plate =
        Label::Plate{Models::Palette::Navy, Theme::Raised(Theme::Round), {48, 24}};
    Image& knob = AddKnob(AddBase(hint, Sized(310, 310)));
    knob.GetObject().Add<FigureOfEight>();
    AddIcon(knob, At(Anchor::Center, {38, -70}, {190, 190}), "Ui/Hand").GetObject().SetLocalEuler({0, 0, 18});
    return hint;
}

} // namespace Content::Screens
