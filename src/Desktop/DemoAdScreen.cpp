/*
 * Builds a full-screen ad as a canvas in code, pauses the game beneath it and animates it until
 * its time is up or the player closes it. Open stores the callback, builds the objects and pauses;
 * PausedFrame then adds up real seconds and redraws through ShowProgress. The timer and the close
 * button both end in Close, which takes the screen down, resumes the game and posts the result.
 * _onClosed doubles as the mark of a running ad, since Close empties it.
 */
#include "Desktop/DemoAdScreen.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Scene/Runtime.h"

namespace Desktop {

using namespace Engine;

namespace {

constexpr Color Violet = Color::Hex(0x8b5cf6);
constexpr Color Gold = Color::Hex(0xffc928);
constexpr Color Shade = Color::Hex(0x2b2f45, 0.55f);
constexpr BoxStyle Pill{.radius = 200};

SceneObject& AddPinned(SceneObject& parent, std::string_view name, Vec2 anchor, Vec2 offset, Vec2 size) {
    SceneObject& object = parent.AddChild(name);
    object.Add<RectTransform>().Pin(anchor, offset, size);
    return object;
}

// Box and text each go on a child of their own, so that a pill and its caption can share one
// parent.
Image& AddBox(SceneObject& object, Color color, const BoxStyle& style) {
    auto& image = object.AddChild("Box").Add<Image>();
    image.color = color;
    image.box = style;
    return image;
}

SceneObject& WithPicture(SceneObject& object, std::string_view picture, Color tint = {}) {
    auto& image = object.Add<Image>();
    image.picture = Picture::Load(picture);
    image.color = tint;
    return object;
}

Label& AddText(SceneObject& object, std::optional<std::string> text, float size, Color color = {}) {
    auto& label = object.AddChild("Text").Add<Label>();
    label.style = {.size = size, .outline = 0.1f, .shadow = 0.06f, .wrap = true};
    label.color = color;
    label.SetTranslation(std::move(text));
    return label;
}

} // namespace

void DemoAdScreen::Open(const Translator& translate, std::function<void(bool)> onClosed) {
    _onClosed = std::move(onClosed);
    _elapsed = 0;
    Scenes::Build([&] { Build(translate); });
    // Needs the references that Build has just filled. It sets the first picture before a paused
    // frame has come: an empty bar and the number 5.
    ShowProgress();
    Runtime::Pause();
}

void DemoAdScreen::PausedFrame(float realSeconds) {
    // No ad is open before the first Open or after Close. The callback given to Open must not be
    // empty, or the countdown would stop here.
    if (!_onClosed || !_screen)
        return;
    _elapsed += realSeconds;
    ShowProgress();
    // The tolerance absorbs rounding in the summed frame times: 4.9995 s already counts as
    // watched.
    if (_elapsed >= Length - 1e-3f)
        Close(true);
}

void DemoAdScreen::Build(const Translator& translate) {
    SceneObject& screen = Scenes::Root().AddChild("DemoAd");
    _screen = screen;
    auto& canvas = screen.Add<Canvas>();
    // No canvas can have a higher order than this. Presses must be taken during the pause, or the
    // close button would not answer.
    canvas.sortOrder = std::numeric_limits<int>::max();
    canvas.takesPressesWhilePaused = true;
    AddBox(screen, Violet, {.bottomColor = Color::Hex(0x4c2fb0)}).stopsPresses = true;

    _rays = WithPicture(AddPinned(screen, "Rays", Anchor::Center, {0, 0}, {1300, 1300}), "Ui/Rays",
                        Colors::White.WithAlpha(0.5f));
    _hotDog = WithPicture(AddPinned(screen, "HotDog", Anchor::Center, {0, 0}, {640, 640}), "Items/HotDog");
    AddText(AddPinned(screen, "Headline", Anchor::Center, {0, 480}, {960, 240}),
            translate.text("demo-ad.headline"), 112, Gold);
    AddText(AddPinned(screen, "Line", Anchor::Center, {0, -430}, {860, 180}), translate.text("demo-ad.line"),
            62);

    SceneObject& badge = AddPinned(screen, "Badge", Anchor::TopLeft, {210, -120}, {320, 96});
    AddBox(badge, Shade, Pill);
    AddText(AddPinned(badge, "Word", Anchor::Center, {0, 0}, {270, 84}), translate.text("demo-ad.badge"), 46);

    AddText(AddPinned(screen, "Wait", Anchor::Bottom, {0, 215}, {900, 80}), translate.text("demo-ad.wait"),
            46);
    SceneObject& bar = AddPinned(screen, "Progress", Anchor::Bottom, {0, 125}, {860, 72});
    AddBox(bar, Shade, Pill);
    _progress = AddBox(AddPinned(bar, "Fill", Anchor::Center, {0, 0}, {840, 52}), Gold, Pill);
    _countdown = AddText(bar, "", 46);

    SceneObject& close = AddPinned(screen, "closeAdButton", Anchor::TopRight, {-120, -120}, {160, 160});
    AddBox(close, Shade, Pill);
    WithPicture(AddPinned(close, "Cross", Anchor::Center, {0, 0}, {90, 90}), "Ui/Close");
    close.Add<Button>().onClick.Add(&close, [this] { Close(false); });

    // Comes last, because the visit reaches only labels that are already in the tree. Without a
    // font function they keep the font they have.
    screen.Visit(Inactive::Skip, [&](SceneObject& object) {
        if (Label* label = object.Find<Label>(); label && translate.font)
            label->style.font = translate.font();
    });
}

// Everything is computed from _elapsed rather than stepped, so the frame rate does not change the
// motion. At 2 s the rays are turned to -28, the bar is 0.4 full and the countdown reads 3.
void DemoAdScreen::ShowProgress() {
    // Tweens stand still in a pause, so the picture is moved by hand.
    _rays->SetLocalEuler({0, 0, -14 * _elapsed});
    _hotDog->SetLocalEuler({0, 0, 7 * std::sin(_elapsed * 2.5f)})
        .SetLocalScale(1 + 0.05f * std::sin(_elapsed * 5));
    _progress->fillAmount = Clamp01(_elapsed / Length);
    _countdown->SetText(std::to_string(int(std::ceil(Length - _elapsed))));
}

// The game is resumed before the callback is posted. The exchange empties _onClosed, so
// PausedFrame stops counting and the callback is handed over once.
void DemoAdScreen::Close(bool watched) {
    _screen->SetActive(false).Destroy();
    Runtime::Resume();
    MainThread::Get().Post(std::bind_front(std::exchange(_onClosed, nullptr), watched));
}

} // namespace Desktop
