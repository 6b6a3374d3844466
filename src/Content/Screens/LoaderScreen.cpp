/*
 * Builds a title screen on a canvas of its own, and a loading screen that is the title screen with
 * a bar and a phrase added. The landscape goes in first, so that the title and the bar lie over
 * it.
 */
#include "Content/Screens/LoaderScreen.h"

#include "Content/Screens/Controls.h"
#include "Root/Common/LoaderImageController.h"

namespace Content::Screens {

namespace {

/// Fills its bar in the time that a change of maps takes.
class LoadingBar : public Component {
    // This follows the clock and measures no real progress. It adds 0.5 a second, so going from 0
    // to 1 takes two seconds.
    void Update() override { Get<Slider>().SetValue(Get<Slider>().Value() + Clock::Delta() / 2); }
};

void AddLandscape(Canvas& canvas) {
    // What a screen taller than the picture shows above and below it.
    Image& backdrop = AddBox(canvas, "Sky", Filling(), Models::Palette::Sky, {});
    // From the bottom left corner to the middle of the right edge, which is the lower half.
    AddBox(canvas, "Grass", {Anchor::BottomLeft, Anchor::Right, {0, 0}, {0, 0}}, Models::Palette::Grass, {});

    // It starts with no size and no picture. The controller gets both the picture and the
    // rectangle of the backdrop, which fills the canvas.
    Image& image = AddIcon(canvas, Sized(0, 0), {});
    auto& loader = image.GetObject().Add<Root::Common::LoaderImageController>();
    loader.image = image;
    loader.canvasRect = backdrop.Get<RectTransform>();
    loader.sprite = Picture::Load("Ui/Loader");
}

} // namespace

Canvas& AddTitleScreen(SceneObject& root) {
    auto& canvas = root.AddChild("Loader").Add<Canvas>();
    AddLandscape(canvas);
    AddLabel(canvas, "Title", At({0.5f, 0.8f}, {0, 0}, {980, 240}), Theme::Outlined(172, Theme::Star),
             "Forecourt");
    return canvas;
}

void AddLoaderScreen(SceneObject& root) {
    Canvas& canvas = AddTitleScreen(root);
    Slider& bar = AddBar(canvas, "Progress", At({0.5f, 0.08f}, {0, 0}, {700, 64}), Theme::Star, Theme::Panel);
    bar.GetObject().Add<LoadingBar>();
    AddPhrase(bar, At(Anchor::Top, {0, 62}, {700, 84}), Theme::Outlined(56), "loader.loading");
}

} // namespace Content::Screens
