#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The ears for placed sounds: the listener that was enabled last. With none, placed sounds play flat.
class AudioListener : public Component {
public:
    /// Whose left and right the loudspeakers are, usually the camera. With none, right is along the world's
    /// X.
    Ref<SceneObject> view;

    Vec3 RightEar() const { return view ? view->Right() : Axis::Right; }

private:
    void OnEnable() override;
};

} // namespace Engine
