/*
 * Lets the player carry a `Liftable`: trigger contacts, the interaction event and a portal
 * crossing decide when one is taken or let go, and `Update` steers it while it is held. Taking and
 * letting go both pass through `PickUpObject` and `DropObject`, which set `_heldObject` and tell
 * the object itself. The other methods read `_heldObject` to choose what to do. Selection by aim
 * is kept apart in `_selectedObject`, which `ChangeHeldObject` reads when the hand is empty.
 */
#include "Prototype/FirstPerson/PlayerInteractions.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Prototype/Cables/Connector.h"
#include "Prototype/FirstPerson/PlayerController.h"
#include "Prototype/Names.h"
#include "Root/GasProduction/ConnectPoint.h"

namespace Prototype::FirstPerson {

using Root::GasProduction::ConnectPoint;

namespace {
constexpr float AimRadius = 0.2f;
}

void PlayerInteractions::OnEnable() {
    OnInteractionStart.Add(this, &PlayerInteractions::ChangeHeldObject);
    PlayerController::OnPlayerEnterPortal().Add(this, &PlayerInteractions::CheckHeldObjectOnTeleport);
}

void PlayerInteractions::OnDisable() {
    // Undoes both subscriptions of `OnEnable`. The portal event is reached through the class, not
    // through an instance, so it would otherwise keep calling a disabled hand.
    OnInteractionStart.Remove(this);
    PlayerController::OnPlayerEnterPortal().Remove(this);
}

void PlayerInteractions::Update() {
    if (!_heldObject)
        return;
    // Overwrites the velocity in each frame, so the pull weakens as the gap closes: 4 units away
    // at a force of 0.5 gives 2 units a second, 1 unit away gives 0.5.
    _heldObject->Rigidbody().velocity = holdingForce * (handTransform->Position() - _heldObject->Position());
    Vec3 angles = handTransform->Euler();
    // `DeltaAngle` makes the pitch signed before it is clamped. A hand at 350 degrees counts as
    // -10 and passes, and one at 300 counts as -60 and stops at -45; clamped directly, both would
    // end at 45.
    angles.x = std::clamp(DeltaAngle(0, angles.x), -heldClamXRotation, heldClamXRotation);
    _heldObject->GetObject().SetEuler(angles + _heldObject->LiftDirectionOffset);
}

void PlayerInteractions::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetLayer() != Names::InteractLayer)
        return;
    if (other.HasTag(Names::CableEndTag)) {
        Log::Info("Коннектим станцию");
        // A cable end without a `Liftable` gives null here, which `PickUpObject` answers with a
        // warning.
        PickUpObject(other.Find<Liftable>());
    } else if (other.HasTag(Names::ConnectPointTag)) {
        Log::Info("Коннектим машину");
        if (_heldObject)
            PlugInto(other);
    }
}

void PlayerInteractions::PlugInto(const Collider& point) {
    Log::Info("в руках есть объект");
    const ConnectPoint* connectPoint = point.Find<ConnectPoint>();
    if (!connectPoint)
        return;
    Log::Info("объект лифтэбл");
    // Must come before the drop, because the connector is looked up through `_heldObject`, which
    // `DropObject` clears.
    connectPoint->connector->Connect(_heldObject->Find<Cables::Connector>());
    Log::Info("приконнектили, бросаем шланг");
    DropObject(_heldObject);
}

void PlayerInteractions::PickUpObject(Ref<Liftable> obj) {
    if (!obj) {
        Log::Warning({}, "PlayerInteractions: Attempted to pick up null object!");
        return;
    }
    _heldObject = obj;
    obj->PickUp(*this, heldObjectLayer);
}

void PlayerInteractions::DropObject(Ref<Liftable> obj) {
    if (!obj) {
        Log::Warning({}, "PlayerInteractions: Attempted to drop null object!");
        return;
    }
    // `obj` is a copy of the reference, so it still points to the object when the caller passed
    // `_heldObject` itself.
    _heldObject = nullptr;
    obj->Drop();
}

// Works as a toggle. With an empty hand, the cast gives null both for no selection and for a
// selected object that cannot be lifted, and then nothing happens.
void PlayerInteractions::ChangeHeldObject() {
    if (_heldObject)
        DropObject(_heldObject);
    else if (auto* liftable = dynamic_cast<Liftable*>(_selectedObject.Get()))
        PickUpObject(liftable);
}

// The pull grows with distance, so an object left behind by a jump of 100 units would be sent
// after the hand at 50 units a second.
void PlayerInteractions::CheckHeldObjectOnTeleport() {
    if (_heldObject)
        DropObject(_heldObject);
}

void PlayerInteractions::UpdateSelectedObject() {
    const auto hit = Physics::SphereCast(playerCamera->Position(), AimRadius, playerCamera->Forward(),
                                         selectRange, selectLayer);
    Interactable* candidate = hit ? hit->collider->Find<Interactable>() : nullptr;
    // Selection calls and events thus come on a change of target, not in every frame of aiming at
    // the same one.
    if (_selectedObject == candidate)
        return;
    if (_selectedObject) {
        _selectedObject->Deselect();
        OnDeselect.Raise();
    }
    _selectedObject = candidate;
    if (candidate && candidate->IsEnabled()) {
        candidate->Select();
        OnSelect.Raise();
    }
}

void PlayerInteractions::UpdateInput() {
    // Reacts to the change of the pointer, not to its state: holding it for 30 frames raises one
    // start, and releasing it raises one end.
    if (Input::PointerHeld() == _interacting)
        return;
    _interacting = !_interacting;
    (_interacting ? OnInteractionStart : OnInteractionEnd).Raise();
}

} // namespace Prototype::FirstPerson
