/*
 * Switches a body between carried and free, and restores on `Drop` the collider layers that
 * `PickUp` recorded. `_isLift` guards both, so a repeated call changes nothing.
 */
#include "Prototype/Interactions/Liftable.h"

namespace Prototype::Interactions {

void Liftable::Awake() {
    Interactable::Awake();
    _rigidbody = Get<RigidBody>();
}

void Liftable::PickUp(IObjectHolder& holder, Layer layer) {
    if (_isLift)
        return;
    _objectHolder = holder;
    _defaultLayers.clear();
    // All layers are read before the first is changed, so an object with two colliders is listed
    // twice with the same original layer.
    for (const Collider* collider : GetObject().FindAllInChildren<Collider>())
        _defaultLayers.emplace_back(collider->GetObject(), collider->GetObject().GetLayer());

    _rigidbody->useGravity = false;
    _rigidbody->interpolate = true;
    for (const auto& [object, defaultLayer] : _defaultLayers)
        object->SetLayer(layer);
    _isLift = true;
}

void Liftable::Drop() {
    if (!_isLift)
        return;
    _objectHolder = nullptr;
    _rigidbody->useGravity = true;
    _rigidbody->interpolate = false;
    for (const auto& [object, defaultLayer] : _defaultLayers)
        if (object)
            object->SetLayer(defaultLayer);
    _isLift = false;
}

} // namespace Prototype::Interactions
