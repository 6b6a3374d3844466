/*
 * Projects world points onto the canvas and keeps widgets over their targets. `Init` ties `Follow`
 * to the camera's updates; `Follow` places the widget through `PlaceOver`, then slides it back
 * inside the screen if it must stay whole.
 */
#include "Root/UI/SceneUI/PinnedWidget.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Launch.h"
#include "Engine/Graphics/Camera.h"
#include "Root/Camera/CameraManager.h"

namespace Root::UI::SceneUI {

void PlaceOver(SceneObject& element, Vec3 worldPoint) {
    const Vec2 OffScreen{10000, 10000};
    const Vec3 point = Engine::Camera::Main()->WorldToScreen(worldPoint);
    // A depth of zero or less is not in front of the camera; a point at exactly (0, 0) is treated
    // as unseen too.
    const bool isUnseen = point.z <= 0 || Vec2(point) == Vec2(0);
    element.Get<RectTransform>().SetScreenPosition(isUnseen ? OffScreen : Vec2(point));
}

namespace {

/// How far a rectangle must move along one axis to lie between `least` and `most`, where it fits.
float IntoRange(float from, float to, float least, float most) {
    // What is too big for the range stays put. Otherwise -20..60 in 0..100 gives 20, and 50..120
    // gives -20.
    if (to - from > most - least)
        return 0;
    return std::max(least - from, 0.f) - std::max(to - most, 0.f);
}

} // namespace

void PinnedWidget::Init(SceneObject& target) {
    _target = target;
    // Nothing is placed yet: the widget stays where it was made until the next camera update.
    Camera::CameraManager::CameraUpdatePositionEvent().Add(this, &PinnedWidget::Follow);
}

void PinnedWidget::SetShown(bool shown) {
    GetObject().SetActive(shown);
}

void PinnedWidget::Destroy() {
    GetObject().SetActive(false).Destroy();
}

void PinnedWidget::Follow() {
    // Tested before the hidden case, so that a hidden widget goes with its target too.
    if (!_target)
        return Destroy();
    if (!GetObject().IsActive())
        return;
    PlaceOver(GetObject(), _target->Position());
    if (!keepsWhole)
        return;
    auto& rect = Get<RectTransform>();
    const Vec2 point = rect.ScreenPosition();
    // A point off the screen, or sent there by `PlaceOver`, must not drag the widget back to the
    // edge.
    if (!ScreenRect().Contains(point))
        return;
    const float scale = Placement::Of(GetObject()).toScreen.Scale();
    const Rect screen =
        Insets{keepsOff.left * scale, keepsOff.top * scale, keepsOff.right * scale, keepsOff.bottom * scale}
            .Inside(ScreenRect());
    const Vec2 least = point + keepsWhole->Min() * scale, most = point + keepsWhole->Max() * scale;
    rect.SetScreenPosition(point + Vec2(IntoRange(least.x, most.x, screen.x, screen.Max().x),
                                        IntoRange(least.y, most.y, screen.y, screen.Max().y)));
}

} // namespace Root::UI::SceneUI
