#pragma once

#include "Prototype/Interactions/Liftable.h"

namespace Prototype::FirstPerson {

using Interactions::Interactable;
using Interactions::Liftable;

/// The player's hand. Walking into a cable end picks it up, and walking on into a connector point plugs it
/// in.
class PlayerInteractions : public Interactions::IObjectHolder {
public:
    Ref<SceneObject> playerCamera;
    float selectRange = 10;
    LayerMask selectLayer;
    /// Where a held object is pulled to, at `holdingForce` times its distance a second.
    Ref<SceneObject> handTransform;
    float holdingForce = 0.5f;
    Layer heldObjectLayer;
    /// How far a held object follows the hand's pitch, in degrees either way.
    float heldClamXRotation = 45;

    Event<> OnSelect;
    Event<> OnDeselect;
    Event<> OnInteractionStart;
    Event<> OnInteractionEnd;

    Ref<Interactable> SelectedObject() const override { return _selectedObject; }
    const Ref<Liftable>& HeldObject() const { return _heldObject; }
    bool Interacting() const { return _interacting; }

    /// What is already held is not dropped first.
    void PickUpObject(Ref<Liftable> obj);
    void DropObject(Ref<Liftable> obj);
    void ChangeHeldObject();
    void CheckHeldObjectOnTeleport();

    /// Aiming and clicking, for a scene that wants them: the frame does not call these two.
    void UpdateSelectedObject();
    void UpdateInput();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void PlugInto(const Collider& point);

    Ref<Interactable> _selectedObject;
    Ref<Liftable> _heldObject;
    bool _interacting = false;
};

} // namespace Prototype::FirstPerson
