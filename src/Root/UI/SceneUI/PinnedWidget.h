#pragma once

#include "Root/Prelude.h"

namespace Root::UI::SceneUI {

/// Moves a canvas element to where a point of the world is seen, or off the screen when it is behind the
/// camera.
void PlaceOver(SceneObject& element, Vec3 worldPoint);

/// A canvas element that hangs over an object of the world, and is destroyed with that object.
class PinnedWidget : public Component {
public:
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
