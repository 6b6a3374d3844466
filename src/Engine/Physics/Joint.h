#pragma once

#include "Engine/Physics/RigidBody.h"

namespace Engine {

/// Ties the body of its object to another. While it is enabled and connected, the two do not collide.
class Joint : public Component {
public:
    /// Known once the joint has been connected.
    RigidBody& OwnBody() const { return *_ownBody; }
    const Ref<RigidBody>& ConnectedBody() const { return _connectedBody; }
    /// With none the joint does nothing, and may be used again.
    void Connect(Ref<RigidBody> body);

    /// A joint of the object that connects nothing. One is added when there is none.
    template <class Kind>
    static Kind& Spare(SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* joint = dynamic_cast<Kind*>(component.get()); joint && !joint->ConnectedBody())
                return *joint;
        return object.Add<Kind>();
    }

private:
    friend class Dynamics;

    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> _ownBody;
    Ref<RigidBody> _connectedBody;
    /// The connected body as its own saw it when they were connected.
    Transform _offset;
};

} // namespace Engine
