/*
 * Finds the touching pairs of each step and compares them with those of the step before. Pairs in
 * which nothing changed are carried over, and the rest are searched for around the stirred
 * colliders. The sorted lists are then walked side by side to tell exits, and after that enters
 * and stays.
 */
#include "Engine/Physics/Contacts.h"

#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Callbacks.h"

namespace Engine {

namespace {

/// Solid colliders are kept from overlapping, so they count as touching when they are this near.
constexpr float TouchingGap = 0.02f;

bool IsMovedByPhysics(const PlacedCollider& placed) {
    return placed.body && !placed.body->isKinematic;
}

// Triggers must really overlap, and any body will do for them. Solid pairs may be up to
// `TouchingGap` apart, but one side must have a body that is not kinematic.
bool Touch(const PlacedCollider& a, const PlacedCollider& b) {
    if (a.isTrigger || b.isTrigger)
        return GapBetween(a.volume, b.volume).distance <= 0;
    return (IsMovedByPhysics(a) || IsMovedByPhysics(b)) &&
           GapBetween(a.volume, b.volume).distance <= TouchingGap;
}

} // namespace

void Contacts::Step(ColliderSet& colliders) {
    colliders.Refresh();
    std::swap(_now, _before);
    _now.clear();
    KeepStill(colliders);
    for (const int number : colliders.Stirred())
        if (colliders[number].isEnabled)
            FindAround(colliders, number);
    // Settled before any callback runs, so that what a callback stirs is left for the next step.
    colliders.Settle();
    // `TellExits` relies on this order.
    std::ranges::sort(_now, [](const Contact& a, const Contact& b) { return a.Key() < b.Key(); });

    TellExits();
    for (Contact& contact : _now) {
        // An earlier callback may have switched one of them off.
        if (contact.older.collider->IsActiveAndEnabled() && contact.younger.collider->IsActiveAndEnabled()) {
            TellTouch(contact.older, *contact.younger.collider, contact.isTrigger);
            TellTouch(contact.younger, *contact.older.collider, contact.isTrigger);
        }
    }
}

void Contacts::Forget(int number) {
    std::erase_if(_now, [&](const Contact& contact) {
        return contact.older.number == number || contact.younger.number == number;
    });
}

void Contacts::KeepStill(const ColliderSet& colliders) {
    // A pair with a stirred side is dropped here and has to be found again by `FindAround`, so no
    // pair is listed twice.
    for (const Contact& contact : _before)
        if (!colliders[contact.older.number].isStirred && !colliders[contact.younger.number].isStirred)
            _now.push_back(contact);
}

void Contacts::FindAround(const ColliderSet& colliders, int number) {
    const PlacedCollider& own = colliders[number];
    const LayerMask met = colliders.LayersMetBy(own.layer);
    // The bounds are grown because solid colliders count as touching before their bounds overlap.
    colliders.ForEachIn(own.volume.Extent().Grown(2 * TouchingGap), [&](int otherNumber) {
        const PlacedCollider& other = colliders[otherNumber];
        const bool isOlder = own.serial < other.serial;
        // Of two that have both changed, the older one finds the pair.
        if (own.body == other.body || (other.isStirred && !isOlder) || !met.Has(other.layer) ||
            !Touch(own, other))
            return;
        const Side a{own.serial, own.collider, number}, b{other.serial, other.collider, otherNumber};
        _now.push_back({isOlder ? a : b, isOlder ? b : a, own.isTrigger || other.isTrigger});
    });
}

/// Also hands on, for the contacts that last, who has heard of them.
void Contacts::TellExits() {
    auto now = _now.begin();
    // Before (1, 4), (2, 6) and now (1, 4), (3, 8): the first pair lasts and keeps its flags, and
    // the second has no match, so its exit is told. The key also holds the kind of contact, so a
    // solid collider that becomes a trigger exits as one kind and enters as the other.
    for (const Contact& before : _before) {
        while (now != _now.end() && now->Key() < before.Key())
            ++now;
        if (now != _now.end() && now->Key() == before.Key()) {
            *now = before;
        } else {
            TellExit(before.older, *before.younger.collider, before.isTrigger);
            TellExit(before.younger, *before.older.collider, before.isTrigger);
        }
    }
}

void Contacts::TellTouch(Side& side, Collider& other, bool isTrigger) {
    SceneObject& object = side.collider->GetObject();
    // The activity is tested first, so that an inactive object is not marked as told. It hears of
    // the enter in a later step if the contact lasts.
    if (object.IsActive() && !std::exchange(side.hasEntered, true)) {
        if (isTrigger)
            Callbacks::TriggerEnter(object, other);
        else
            Callbacks::CollisionEnter(object, {other});
    }
    if (isTrigger)
        Callbacks::TriggerStay(object, other);
}

// Unlike `TellTouch`, this does not ask whether the object is active, as switching a collider off
// is one way for a contact to end.
void Contacts::TellExit(const Side& side, Collider& other, bool isTrigger) {
    SceneObject& object = side.collider->GetObject();
    if (!side.hasEntered)
        return;
    if (isTrigger)
        Callbacks::TriggerExit(object, other);
    else
        Callbacks::CollisionExit(object, {other});
}

} // namespace Engine
