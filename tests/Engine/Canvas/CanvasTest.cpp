/*
 * Drives canvas elements the way a player would, with taps, drags and key presses fed through the
 * screen fixture, and compares what they report with numbers worked out by hand. The fixture
 * spawns one canvas for each test, hangs boxes on it and collects the clicks of its buttons in one
 * shared counter, so later checks in a test count on the earlier ones. Box sizes and offsets are
 * in canvas units, while touches and screen bounds are in pixels with the origin at the bottom
 * left. A drag leaves the finger down until it is lifted or released, which lets a test look at an
 * element in mid-press.
 */
#include "Engine/Canvas/Canvas.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Stack.h"
#include "Engine/Canvas/Toggle.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Input/Stick.h"
#include "Support/ScreenTest.h"

namespace {

using testing::ElementsAre;

/// The screen is 540 by 1080, so a canvas unit is half a pixel.
class CanvasTest : public ScreenTest {
protected:
    // The new child hangs centred in its parent, so its offset and size are in the parent's units
    // and a zero size still gives a usable parent for further boxes.
    static RectTransform& Box(Component& parent, Vec2 size, Vec2 offset = {}, std::string_view name = "Box") {
        return parent.GetObject().AddChild(name).Add<RectTransform>().Pin(Anchor::Center, offset, size);
    }

    template <class T>
    static T& Add(Component& beside) {
        return beside.GetObject().Add<T>();
    }

    // Buttons made here share one counter, so a test with more than one could not tell their
    // clicks apart.
    Button& CountingButton(RectTransform& rect) {
        auto& button = Add<Button>(rect);
        button.onClick.Add(&button, [this] { ++clicks; });
        return button;
    }

    /// The pixels that the painted triangles cover, each weighted by its opacity.
    static float PaintedArea() {
        const DrawList& list = PaintScreen();
        float area = 0;
        for (std::size_t i = 0; i < list.indices.size(); i += 3) {
            const auto &a = list.vertices[list.indices[i]], &b = list.vertices[list.indices[i + 1]],
                       &c = list.vertices[list.indices[i + 2]];
            const Vec2 u = b.position - a.position, v = c.position - a.position;
            // Half the cross product is the area in square pixels, and the absolute value makes
            // the winding irrelevant. Triangles that overlap are counted twice, so the sum equals
            // the visible share only for shapes painted without overlap.
            area += std::abs(u.x * v.y - u.y * v.x) / 2 * (a.color.a + b.color.a + c.color.a) / 3;
        }
        return area;
    }

    const Vec2 middle{270, 540};
    // The base fixture is constructed before this member, so there is already a running engine to
    // spawn into.
    Canvas& canvas = Spawn<Canvas>();
    int clicks = 0;
};

TEST_F(CanvasTest, AnchorsPinAndStretch) {
    // The four margins are left, top, right and bottom: 50 pixels on the left and 150 on the right
    // leave 340 of 540, and 100 at the top and 200 at the bottom leave 780 of 1080.
    auto& panel = Box(canvas, {}).Stretch({100, 200, 300, 400});
    // The offset leads from the panel's top right corner at (390, 980) to the centre of the box:
    // (365, 970), with 25 and 10 pixels to either side.
    auto& corner = Box(panel, {}).Pin(Anchor::TopRight, {-50, -20}, {100, 40});
    EXPECT_EQ(panel.ScreenBounds(), (Rect{50, 200, 340, 780}));
    EXPECT_EQ(corner.ScreenBounds(), (Rect{340, 960, 50, 20}));

    // A zero scale in z leaves the panel without an invertible 3D matrix, yet a screen position
    // must still find its way into the turned and scaled panel.
    panel.GetObject().SetLocalScale({2, 2, 0}).SetLocalEuler({0, 0, 30});
    corner.SetScreenPosition({17, 400});
    EXPECT_THAT(Vec3(corner.ScreenPosition(), 0), IsAt(17, 400, 0));
}

TEST_F(CanvasTest, AStackSkipsHiddenChildrenAndFitsOrSharesItsRoom) {
    auto& rect = Box(canvas, {200, 1000});
    auto& column = Add<Stack>(rect);
    column.spacing = 20;
    auto& first = Box(rect, {100, 100});
    Box(rect, {100, 500}).GetObject().SetActive(false);
    auto& last = Box(rect, {100, 200});

    column.fitsContent = true;
    // 100 + 20 + 200: the hidden child adds neither its 500 nor a second gap.
    EXPECT_EQ(rect.LocalRect().height, 320);
    EXPECT_EQ(first.ScreenBounds(), (Rect{245, 570, 50, 50}));
    EXPECT_EQ(last.ScreenBounds(), (Rect{245, 460, 50, 100}));

    column.fitsContent = false;
    first.grow = 1;
    // Without fitting, the column keeps its 1000 units, and the growing child takes what is left:
    // 1000 - 200 - 20 = 780.
    EXPECT_EQ(first.LocalRect().height, 780);
    EXPECT_EQ(last.ScreenBounds().y, 290);
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenPressedAndReleasedOverIt) {
    auto& button = CountingButton(Box(canvas, {200, 200}));
    button.GetObject().SetLocalScale({1, 1, 0});
    button.face = Box(button, {200, 200}).GetObject();
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    // The finger moves but stays on the button, so the face is still sunk. Letting go far outside
    // then raises it without a click.
    Drag(middle, middle + 5.f);
    EXPECT_EQ(button.face->LocalPosition().y, -button.sinkDepth);
    InputFeed::TouchUp(0, {10, 10});
    Frame();
    EXPECT_EQ(button.face->LocalPosition().y, 0);

    Drag(middle, middle);
    // Releasing all input while the finger is over the button cancels the press instead of
    // completing it, so the count stays at 1.
    InputFeed::ReleaseAll();
    Frame();
    button.interactable = false;
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, APressStopsAtTheTopmostElementThatStopsPresses) {
    CountingButton(Box(canvas, {200, 200}, {}, "okButton"));
    // This second canvas lies over the first at the same sort order, but its image lets presses
    // through until it is told to stop them.
    auto& cover = Add<Image>(Box(Spawn<Canvas>(), {400, 400}));
    Press("okButton");

    cover.stopsPresses = true;
    EXPECT_FALSE(CanPress("okButton"));
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    // A higher sort order lifts the whole first canvas over the cover, so the button can be
    // reached again.
    canvas.sortOrder = 1;
    Press("okButton");
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasTest, PointerCallbacksReachWhatWasPressedAndThoseAboveIt) {
    struct Tile : Component {
        std::string heard;
        void OnPointerDown(const PointerEvent&) override { heard += "down "; }
        void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    };
    // The tile has no size of its own and hears presses through its child, which covers 220 to 320
    // pixels across. The tap at (10, 10) therefore misses, while the drag that ends there still
    // delivers its release to the tile it began on.
    auto& tile = Add<Tile>(Box(canvas, {}));
    Add<Image>(Box(tile, {200, 200})).stopsPresses = true;
    Tap({10, 10});
    Drag(middle, {10, 10});
    Lift();
    EXPECT_EQ(tile.heard, "down up ");
}

TEST_F(CanvasTest, InAPauseOnlyACanvasThatAsksForThemTakesPresses) {
    CountingButton(Box(canvas, {200, 200}));
    Runtime::Pause();
    Tap(middle);
    EXPECT_EQ(clicks, 0);
    canvas.takesPressesWhilePaused = true;
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, SlidersAndTogglesFollowTheFinger) {
    auto& slider = Add<Slider>(Box(canvas, {400, 100}));
    std::vector<float> values;
    slider.onValueChanged.Add(&slider, [&](float value) { values.push_back(value); });
    // With no handle set yet, this tap must leave the list empty.
    Tap(middle);
    slider.handle = Box(slider, {50, 50});
    // The slider spans 170 to 370 pixels, so 220 gives 50 / 200 = 0.25, and 500, past its end, is
    // held at 1.
    Drag({220, 540}, {500, 100}, 1);
    Lift();
    EXPECT_THAT(values, ElementsAre(0.25f, 1));

    auto& toggle = Add<Toggle>(Box(canvas, {100, 100}));
    toggle.onLook = Box(toggle, {}).GetObject().SetActive(false);
    Tap(middle);
    EXPECT_TRUE(toggle.IsOn() && toggle.onLook->IsActive());
}

TEST_F(CanvasTest, AScrollViewTakesADragFromItsButtonsAndGlidesOn) {
    auto& view = Add<ScrollView>(Box(canvas, {400, 200}));
    view.content = Box(view, {}).Pin(Anchor::Left, {}, {2400, 200});
    view.content->pivot = Anchor::Left;
    CountingButton(Box(*view.content, {2400, 200}));
    Tap(middle);
    // The button is 1200 pixels wide and reaches under this point, but the view ends at 370.
    Tap({500, 540});
    EXPECT_EQ(clicks, 1) << "what is masked takes no presses";

    // The content is 2400 units wide in a view of 400, which leaves 2000 units or 1000 pixels to
    // scroll: 80 pixels make 0.08. The drag also takes the press away from the button, so lifting
    // does not click.
    Drag(middle, middle - Vec2{80, 0});
    EXPECT_NEAR(view.NormalizedPosition(), 0.08, 1e-4);
    Lift();
    Wait(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(view.NormalizedPosition(), 0.3);
    EXPECT_EQ(Length(view.velocity), 0);

    // Far more speed than the content has room for: the view must stop exactly at its end and drop
    // the velocity there.
    view.velocity = {-1e5, 0};
    Wait(0.2);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1);
    EXPECT_EQ(Length(view.velocity), 0);
}

TEST_F(CanvasTest, TheStickFloatsLeavesButtonsTheirTouchesAndYieldsToKeys) {
    // The stick fills the canvas and the button is added after it, so a touch that starts on the
    // button belongs to the button and leaves the stick at rest.
    auto& stick = Add<Stick>(Box(canvas, {}).Stretch());
    const auto direction = [&] { return Vec3(stick.Direction(), 0); };
    CountingButton(Box(canvas, {200, 200}));
    Drag(middle, {270, 900});
    EXPECT_THAT(direction(), IsAt(0, 0, 0));
    Lift();

    // 30 pixels give half a deflection, so 60 give a full one. The later move to 600 pixels above
    // the start is cut to length 1.
    Drag({100, 100}, {130, 100});
    EXPECT_THAT(direction(), IsAt(0.5, 0, 0));
    // A second finger clicks the button while the first still holds the stick.
    InputFeed::TouchDown(1, middle);
    InputFeed::TouchUp(1, middle);
    InputFeed::TouchMove(0, {100, 700});
    Frame(2);
    EXPECT_THAT(direction(), IsAt(0, 1, 0));
    EXPECT_EQ(clicks, 1);

    // The first finger was never lifted, yet a pause makes the stick let go of it.
    Runtime::Pause();
    Runtime::Resume();
    EXPECT_THAT(direction(), IsAt(0, 0, 0));
    InputFeed::SetKey(Key::W, true);
    InputFeed::SetKey(Key::Left, true);
    Frame();
    // Two keys at once give a diagonal of length 1, not of 1.41.
    EXPECT_THAT(direction(), IsAt(-0.7071, 0.7071, 0));
}

TEST_F(CanvasTest, AFilledOrFadedImagePaintsItsShare) {
    auto& disc = Add<Image>(Box(canvas, {400, 400}));
    EXPECT_EQ(PaintedArea(), 0);
    disc.box = BoxStyle{.radius = 200};
    const float whole = Pi * 100 * 100;
    // A radial fill paints the same share of a disc as its amount. For the straight fills that
    // holds by symmetry only at nothing, half and all, hence these amounts.
    for (const auto& [method, amount] : {std::pair{FillMethod::Radial, 0.2f},
                                         {FillMethod::Radial, 0.8f},
                                         {FillMethod::Vertical, 0.5f},
                                         {FillMethod::Horizontal, 0.f},
                                         {FillMethod::Horizontal, 1.f}}) {
        disc.fillMethod = method;
        disc.fillAmount = amount;
        EXPECT_NEAR(PaintedArea() / whole, amount, 0.01);
    }
    // The last case left the disc whole, so the group's 0.5 times the image's own 0.5 gives 0.25
    // once both fades have run out.
    Add<CanvasGroup>(canvas).Fade(0.5f, 0.1f);
    disc.Fade(0.5f, 0.1f);
    Wait(0.2);
    EXPECT_NEAR(PaintedArea() / whole, 0.25, 0.01);
}

TEST_F(CanvasTest, BadLabelsAreListed) {
    // This one shrinks enough to fit and stays readable, so it must be missing from the list.
    Add<Label>(Box(canvas, {300, 80})).SetText("Shrinks to fit it");
    Add<Label>(Box(canvas, {100, 80})).SetText("Far too long for it");
    Add<Label>(Box(canvas, {300, 80}, {}, "title")).SetTranslation(std::nullopt);
    Add<Label>(Box(canvas, {300, 80})).SetText("Only just fits in there");
    EXPECT_THAT(PaintScreen().badLabels,
                ElementsAre("\"Far too long for it\": cut off", "\"title\": not translated",
                            "\"Only just fits in there\": too small"));
}

} // namespace
