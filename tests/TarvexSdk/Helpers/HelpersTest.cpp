/*
 * Checks small helpers for element tweens, camera measurements and the clipboard, on the test
 * screen of 540 by 1080. The document tests lay out markup through Show and then read the
 * element's style or bounds, and the camera test compares results worked out from the screen's 1:2
 * shape.
 */
#include "Support/DocumentTest.h"
#include "TarvexSdk/Helpers/AnimationsExtensions.h"
#include "TarvexSdk/Helpers/CameraExtensions.h"
#include "TarvexSdk/Helpers/CopyHelper.h"
#include "TarvexSdk/Helpers/UiDocumentPositionsHelper.h"
#include "TarvexSdk/Helpers/UiElementExtensions.h"

namespace TarvexSdk::Helpers {
namespace {

using HelpersTest = DocumentTest;

TEST_F(HelpersTest, TweensOfOneElementRunSideBySideAndKeepItsColours) {
    DocumentElement& element = Show(R"(<Style class="red" background="#ff0000" picture-tint="#0000ff"/>
        <Box grow="1" color="#00ff00"><Box name="it" class="red"/></Box>)")
                                   .Get("it");
    AnimationsExtensions::DoTextTransparent(element, 1, 0, 1);
    AnimationsExtensions::DoImageTintTransparent(element, 1, 0.25f, 1);
    AnimationsExtensions::DoBackgroundColorTransparent(element, 0, 0.5f, 1);
    // Each tween takes its start, its end and its seconds. All of them work on the same element,
    // and none may stop another.
    AnimationsExtensions::DoRotate(element, 10, 90, 1);
    AnimationsExtensions::DoScale(element, 0, 2, 1);
    AnimationsExtensions::DoResizeInPercent(element, 0, 50, 1, SideType::Width);
    AnimationsExtensions::DoResizeInPercent(element, 0, 10, 1, SideType::Height);
    // A side that is neither width nor height changes nothing, so the 99% never shows in the
    // bounds.
    AnimationsExtensions::DoResizeInPercent(element, 0, 99, 1, SideType(7));
    // The red and the blue come from this class, which goes while the tweens run. Their end
    // colours still hold both, and "absent" is passed over.
    UiElementExtensions::RemoveFromClassList(element, {"absent", "red"});
    EXPECT_FALSE(element.HasClass("red"));
    Wait(0.5);
    // Halfway in time the angle is three quarters of the way from 10 to 90, so the tween slows
    // towards its end: 10 + 80 * 0.75 = 70.
    EXPECT_NEAR(*element.style.rotation, 70, 2);
    Wait(0.6);
    EXPECT_EQ(element.style.color, Colors::Green.WithAlpha(0));
    EXPECT_EQ(element.style.pictureTint, Colors::Blue.WithAlpha(0.25f));
    EXPECT_EQ(element.style.background, Colors::Red.WithAlpha(0.5f));
    // The element is 270 wide, half of 540, and 108 high, a tenth of 1080. Doubled and turned by
    // 90 degrees, it covers 216 by 540.
    EXPECT_THAT(Vec3(element.WorldBounds().Size(), 0), IsAt(216, 540, 0));
}

TEST_F(HelpersTest, AnOrthographicCameraIsMeasuredInWorldUnits) {
    auto& camera = Spawn<Camera>({10, 20, -5});
    camera.lens = {.orthographic = true, .orthographicSize = 8};
    // The orthographic size is half the height, so the view is 16 high and, at 540:1080, 8 wide.
    // Centred on (10, 20), its corner is (6, 12).
    EXPECT_EQ(ScaleHelper::GetCameraWorldSize(camera), (Rect{6, 12, 8, 16}));
    EXPECT_THAT(CameraExtensions::GetBounds(camera).max, IsAt(14, 28, -5));
    const auto& sprite = Spawn().SetLocalScale(3).Add<SpriteRenderer>(Picture(), Vec2{2, 1});
    // The sprite is 2 wide and the view 8, which gives 4; its present scale of 3 isn't counted.
    EXPECT_EQ(ScaleHelper::GetScaleToFullWidth(sprite, camera), Vec2(4));

    const auto& topLeft = Show(R"(<Box name="it" width="50%" height="50%"/>)").Get("it");
    // The box fills the top left quarter, so its centre lies 2 right of the view's left edge 6 and
    // 4 below its top edge 28.
    EXPECT_EQ(UiDocumentPositionsHelper::GetPositionInWorldScene2D(topLeft, camera), Vec2(8, 24));
    ScaleHelper::ScaleCameraToNeedWidth(3, camera);
    EXPECT_EQ(ScaleHelper::GetWorldScreenWidth(camera), 3);
}

TEST_F(HelpersTest, ACopyReachesTheClipboard) {
    CopyHelper::CopyToBuffer("code 42");
    EXPECT_EQ(services.clipboard->text, "code 42");
}

} // namespace
} // namespace TarvexSdk::Helpers
