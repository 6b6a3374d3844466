#include "Root/MapSelect/MapSelectCameraController.h"

#include "Engine/Core/Launch.h"
#include "Engine/Input/Input.h"

namespace Root::MapSelect {

void MapSelectCameraController::OnEnable() {
    // Another finger may be down already, and its press has not been seen.
    _dragOrigin = Input::PointerPosition();
}

void MapSelectCameraController::Start() {
    const Vec2 halfView = Vec2{1, 1 / Engine::Camera::Aspect()} * (desiredCameraWidth / 2);
    camera->lens.orthographicSize = halfView.y;

    // Along an axis on which the picture is smaller than the view there is no play: the view is centred.
    const Bounds bounds = background->GetBounds();
    const Vec2 center = bounds.Center();
    const Vec2 play = glm::max(Vec2(bounds.Size()) / 2.f - halfView, 0.f);
    _minX = center.x - play.x;
    _maxX = center.x + play.x;
    _minY = center.y - play.y;
    _maxY = center.y + play.y;
    MoveTo(camera->Position());
}

void MapSelectCameraController::Update() {
    if (Input::PointerPressed())
        _dragOrigin = Input::PointerPosition();
    if (Input::PointerHeld())
        DragTo(Input::PointerPosition(), scrollSpeed);
    FollowTouch();
}

void MapSelectCameraController::FollowTouch() {
    const auto touches = Input::Touches();
    if (touches.size() != 1 || touches[0].isMouse)
        return;
    if (touches[0].phase == TouchPhase::Began)
        _dragOrigin = touches[0].position;
    else if (touches[0].phase == TouchPhase::Moved)
        DragTo(touches[0].position, touchScrollSpeed);
}

void MapSelectCameraController::DragTo(Vec2 screenPoint, float speed) {
    const Vec2 way = (screenPoint - std::exchange(_dragOrigin, screenPoint)) / ScreenSize();
    MoveTo(Vec2(camera->Position()) - way * speed);
}

void MapSelectCameraController::MoveTo(Vec2 center) {
    camera->GetObject().SetPosition(
        {std::clamp(center.x, _minX, _maxX), std::clamp(center.y, _minY, _maxY), camera->Position().z});
}

} // namespace Root::MapSelect
