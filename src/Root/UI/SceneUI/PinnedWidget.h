#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Root/Prelude.h"

#include <optional>

namespace Root::UI::SceneUI {

/// Moves a canvas element to where a point of the world is seen, or off the screen when it is behind the
/// camera.
void PlaceOver(SceneObject& element, Vec3 worldPoint);

/// A canvas element that hangs over an object of the world, and is destroyed with that object.
class PinnedWidget : public Component {
public:
    /// What it takes of the canvas about its point, in canvas units. When set, it slides no further than it
    /// must to stay whole on the screen while its point is seen there: a badge over the character then stays
    /// readable when the camera looks elsewhere and the character stands at the edge.
    std::optional<Rect> keepsWhole;
    /// Canvas units along the screen's edges that it keeps off as well while it keeps whole: where the
    /// buttons are, which would hide it.
    Insets keepsOff;

    /// From now on it is placed after every update of the camera.
    void Init(SceneObject& target);
    const Ref<SceneObject>& Target() const { return _target; }

    bool IsShown() const { return GetObject().IsActiveSelf(); }
    void SetShown(bool shown);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void Destroy();

private:
    void Follow();

    Ref<SceneObject> _target;
};

} // namespace Root::UI::SceneUI
