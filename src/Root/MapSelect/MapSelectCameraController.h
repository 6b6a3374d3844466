#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Root/Prelude.h"

namespace Root::MapSelect {

/// Lets a finger or the mouse drag the overview, as far as its picture goes.
class MapSelectCameraController : public Component {
public:
    /// World units for a drag across the whole screen.
    float scrollSpeed = 5;
    float touchScrollSpeed = 0.1f;
    Ref<Engine::Camera> camera;
    /// The world units that are seen across the screen.
    float desiredCameraWidth = 6;
    Ref<SpriteRenderer> background;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FollowTouch();
    void DragTo(Vec2 screenPoint, float speed);
    void MoveTo(Vec2 center);

    Vec2 _dragOrigin{0};
    /// Where the middle of the view may be.
    float _minX = 0;
    float _maxX = 0;
    float _minY = 0;
    float _maxY = 0;
};

} // namespace Root::MapSelect
