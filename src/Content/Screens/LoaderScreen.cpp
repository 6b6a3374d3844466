#include "Content/Screens/LoaderScreen.h"

#include "Content/Screens/Controls.h"
#include "Engine/Canvas/Canvas.h"

namespace Content::Screens {

namespace {

/// Fills its bar in the time that a change of maps takes.
class LoadingBar : public Component {
    void Update() override { Get<Slider>().SetValue(Get<Slider>().Value() + Clock::Delta() / 2); }
};

/// A band across the screen, between two heights from its middle.
Spot Band(float bottom, float top) {
    return {Anchor::Left, Anchor::Right, {0, (bottom + top) / 2}, {0, top - bottom}};
}

void AddLandscape(Canvas& canvas) {
    using namespace Models::Palette;
    AddBox(canvas, "Sky", Filling(), Color::Hex(0x3f9cf5), {.bottomColor = Colors::White});
    AddRays(canvas, At(Anchor::Center, {0, 40}, {1900, 1900}), Colors::White.WithAlpha(0.45f));
    AddBox(canvas, "Hill", At(Anchor::Center, {-480, -430}, {1100, 900}), Grass.Lighter(0.3f),
           {.radius = Theme::Round});
    AddBox(canvas, "Hill", At(Anchor::Center, {500, -480}, {1200, 900}), Grass.Lighter(0.15f),
           {.radius = Theme::Round});
    AddBox(canvas, "Grass", {Anchor::BottomLeft, Anchor::Right, {0, -100}, {0, -200}}, Grass,
           {.shade = 0.18f});
    AddBox(canvas, "Kerb", Band(-436, -224), Pavement, {});
    Stack& dashes = AddRow(AddBox(canvas, "Road", Band(-420, -240), Asphalt, {}), "Dashes", Filling(), 70);
    for (int dash = 0; dash < 9; ++dash)
        AddBox(dashes, "Dash", Sized(110, 16), Marking, {.radius = 8});

    AddIcon(canvas, At(Anchor::Center, {-350, -104}, {280, 280}), "BuyPoint/Update-ShopArea");
    AddIcon(canvas, At(Anchor::Center, {370, -124}, {260, 260}), "BuyPoint/Update-GasTank");
    AddIcon(canvas, At(Anchor::Center, {30, -24}, {460, 460}), "BuyPoint/Update-GasPump");
}

} // namespace

void AddLoaderScreen(SceneObject& root) {
    auto& canvas = root.AddChild("Loader").Add<Canvas>();
    AddLandscape(canvas);
    AddLabel(canvas, "Title", At({0.5f, 0.78f}, {0, 0}, {980, 240}), Theme::Outlined(172, Theme::Star),
             "Forecourt");

    Slider& bar = AddBar(canvas, "Progress", At({0.5f, 0.1f}, {0, 0}, {700, 64}), Theme::Star, Theme::Panel);
    bar.GetObject().Add<LoadingBar>();
    AddPhrase(bar, At(Anchor::Top, {0, 62}, {700, 84}), Theme::Outlined(56), "loader.loading");
}

} // namespace Content::Screens
