/*
 * Gives each collider a number, which is its index in the entries, and keeps a copy of its state
 * there. A change puts the number on the stale list; `Refresh` rereads those entries, updates the
 * grid and moves the numbers to the stirred list, where they stay until `Settle`. Queries read
 * only these copies, so they need a `Refresh` first.
 */
#include "Engine/Physics/ColliderSet.h"

namespace Engine {

namespace {

// Mixes the ids from the object up to the root. Multiplying at each level makes the order count,
// so moving an object to another parent changes the result.
std::uint64_t LineageOf(const SceneObject& object) {
    std::uint64_t lineage = 0;
    for (const SceneObject* above = &object; above; above = above->Parent())
        lineage = (lineage ^ above->Id()) * 0x9e3779b97f4a7c15;
    return lineage;
}

} // namespace

int ColliderSet::Add(Collider& collider) {
    if (_unused.empty()) {
        _unused.push_back(int(_entries.size()));
        _entries.emplace_back();
    }
    const int number = _unused.back();
    _unused.pop_back();
    _entries[number].collider = &collider;
    _entries[number].serial = collider.Serial();
    return number;
}

void ColliderSet::Remove(int number) {
    // The lists must let go of the number before the entry is reset, or `Refresh` would follow a
    // null collider.
    if (_entries[number].isStale)
        std::erase(_stale, number);
    if (_entries[number].isStirred)
        std::erase(_stirred, number);
    _grid.Remove(number);
    _entries[number] = {};
    _unused.push_back(number);
}

void ColliderSet::NoteChange(int number) {
    // The flag keeps a number from being listed twice, however often it changes.
    if (!std::exchange(_entries[number].isStale, true))
        _stale.push_back(number);
}

void ColliderSet::NoteBodyChange(SceneObject& object) {
    for (const Collider* collider : object.FindAllInChildren<Collider>(Inactive::Include)) {
        if (collider->_number >= 0) {
            // The parents are the same as before, so the stored lineage is wiped to make `Reread`
            // look for the body again.
            _entries[collider->_number].lineage = 0;
            NoteChange(collider->_number);
        }
    }
}

void ColliderSet::Refresh() {
    for (const int number : _stale)
        Reread(number);
    _stale.clear();
}

void ColliderSet::Reread(int number) {
    Entry& entry = _entries[number];
    const Collider& collider = *entry.collider;
    entry.isStale = false;
    // Comes before the test for enabled, because a collider that was switched off must also count
    // as changed for its old contacts to end.
    if (!std::exchange(entry.isStirred, true))
        _stirred.push_back(number);
    entry.isEnabled = collider.IsActiveAndEnabled();
    if (!entry.isEnabled) {
        _grid.Remove(number);
        return;
    }
    if (const std::uint64_t lineage = LineageOf(collider.GetObject());
        lineage != std::exchange(entry.lineage, lineage))
        entry.body = collider.Body();
    entry.volume = collider.WorldVolume();
    entry.layer = collider.GetObject().GetLayer();
    entry.isTrigger = collider.IsTrigger();
    _grid.Place(number, entry.volume.Extent());
}

// The pointers lead into the entries, so they hold only until a collider is added or removed.
std::vector<const PlacedCollider*> ColliderSet::Within(const Bounds& bounds, LayerMask layers) const {
    std::vector<const PlacedCollider*> found;
    found.reserve(16);
    ForEachIn(bounds, [&](int number) {
        if (layers.Has(_entries[number].layer))
            found.push_back(&_entries[number]);
    });
    std::ranges::sort(found, {}, &PlacedCollider::serial);
    return found;
}

void ColliderSet::Settle() {
    for (const int number : _stirred)
        _entries[number].isStirred = false;
    _stirred.clear();
}

void ColliderSet::SetLayersMeet(Layer first, Layer second, bool meet) {
    for (const auto& [one, other] : {std::pair(first, second), std::pair(second, first)})
        _unmet[one.index] = meet ? _unmet[one.index].Without(other) : _unmet[one.index] | other;
    // Every pair concerned has a collider in `first`, and a pair is tested again when either side
    // has changed, so noting that layer is enough.
    for (int number = 0; number < std::ssize(_entries); ++number)
        if (_entries[number].isEnabled && _entries[number].layer == first)
            NoteChange(number);
}

} // namespace Engine
