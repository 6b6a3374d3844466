#pragma once

#include "Root/Common/Tags.h"
#include "Root/Prelude.h"

namespace Root::Environment {

/// One leaf of a door. Its rotations are local Euler angles.
struct WrappedDoorPanel {
    Ref<SceneObject> transform;
    /// Open, for someone who comes from the inside.
    Vec3 targetInnerRotation{0, 90, 0};
    /// Open, for someone who comes from the outside.
    Vec3 targetOutRotation{0, -90, 0};
    /// Closed.
    Vec3 initialRotation{0};
};

/// A door that swings away from whoever first enters its trigger, and closes behind the last to leave.
class DoorController : public Component {
public:
    std::vector<WrappedDoorPanel> panels;
    /// The seconds that a swing takes.
    float openSpeed = 0.3f;
    float closeSpeed = 0.3f;
    Ref<SceneObject> innerPoint;
    Ref<SceneObject> outPoint;
    Ease openEase = Ease::Linear;
    Ease closeEase = Ease::Linear;
    std::vector<std::string_view> supportedTags{Tags::Player, Tags::Customer, Tags::Worker};

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Swing(Vec3 WrappedDoorPanel::*rotation, float duration, Ease ease);

    int _counterInside = 0;
};

} // namespace Root::Environment
