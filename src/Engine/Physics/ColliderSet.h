#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/SpatialGrid.h"

#include <array>

namespace Engine {

/// A collider as it stood when it was last looked at.
struct PlacedCollider {
    Volume volume;
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
    std::uint64_t serial = 0;
    Layer layer;
    bool isTrigger = false;
    bool isEnabled = false;
    /// It has changed since the last step.
    bool isStirred = false;
};

/// Knows where every collider is. Colliders report their changes, so those that stand still cost nothing.
class ColliderSet {
public:
    /// The number stays the collider's until it is removed.
    int Add(Collider& collider);
    void Remove(int number);
    void NoteChange(int number);
    /// For when a body has come or gone on the object.
    void NoteBodyChange(SceneObject& object);

    /// Catches up with the changes. Everything below is as of the last call.
    void Refresh();

    const PlacedCollider& operator[](int number) const { return _entries[number]; }

    /// Calls `visit(number)` for the enabled colliders whose bounds overlap, in no useful order.
    void ForEachIn(const Bounds& bounds, auto visit) const { _grid.ForEachIn(bounds, visit); }
    /// The enabled colliders of those layers whose bounds overlap, in the order in which they were made.
    std::vector<const PlacedCollider*> Within(const Bounds& bounds, LayerMask layers) const;

    /// The numbers of those that have changed since `Settle`.
    const std::vector<int>& Stirred() const { return _stirred; }
    void Settle();

    LayerMask LayersMetBy(Layer layer) const { return Layers::All.Without(_unmet[layer.index]); }
    void SetLayersMeet(Layer first, Layer second, bool meet);

private:
    struct Entry : PlacedCollider {
        /// Stands for the objects above the collider: its body is looked for again only when they change.
        std::uint64_t lineage = 0;
        bool isStale = false;
    };

    void Reread(int number);

    std::vector<Entry> _entries;
    std::vector<int> _unused;
    std::vector<int> _stale;
    std::vector<int> _stirred;
    SpatialGrid _grid;
    std::array<LayerMask, 32> _unmet;
};

} // namespace Engine
