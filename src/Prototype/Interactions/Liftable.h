#pragma once

#include "Engine/Physics/RigidBody.h"
#include "Prototype/Interactions/IObjectHolder.h"

namespace Prototype::Interactions {

/// A body that can be carried. While it is, it has no weight and its colliders are on the holder's layer.
class Liftable : public Interactable {
public:
    /// Euler angles that are added to those of the hand.
    Vec3 LiftDirectionOffset{0};

    bool IsLift() const { return _isLift; }
    RigidBody& Rigidbody() const { return *_rigidbody; }
    const Ref<IObjectHolder>& ObjectHolder() const { return _objectHolder; }

    virtual void PickUp(IObjectHolder& holder, Layer layer);
    virtual void Drop();

protected:
    void Awake() override;

private:
    bool _isLift = false;
    Ref<RigidBody> _rigidbody;
    Ref<IObjectHolder> _objectHolder;
    std::vector<std::pair<Ref<SceneObject>, Layer>> _defaultLayers;
};

} // namespace Prototype::Interactions
