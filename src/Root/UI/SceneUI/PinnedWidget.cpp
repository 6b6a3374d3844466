#include "Root/UI/SceneUI/PinnedWidget.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Graphics/Camera.h"
#include "Root/Camera/CameraManager.h"

namespace Root::UI::SceneUI {

void PlaceOver(SceneObject& element, Vec3 worldPoint) {
    const Vec2 OffScreen{10000, 10000};
    const Vec3 point = Engine::Camera::Main()->WorldToScreen(worldPoint);
    const bool isUnseen = point.z <= 0 || Vec2(point) == Vec2(0);
    element.Get<RectTransform>().SetScreenPosition(isUnseen ? OffScreen : Vec2(point));
}

void PinnedWidget::Init(SceneObject& target) {
    _target = target;
    Camera::CameraManager::CameraUpdatePositionEvent().Add(this, &PinnedWidget::Follow);
}

void PinnedWidget::SetShown(bool shown) {
    GetObject().SetActive(shown);
}

void PinnedWidget::Destroy() {
    GetObject().SetActive(false).Destroy();
}

void PinnedWidget::Follow() {
    if (!_target)
        Destroy();
    else if (GetObject().IsActive())
        PlaceOver(GetObject(), _target->Position());
}

} // namespace Root::UI::SceneUI
