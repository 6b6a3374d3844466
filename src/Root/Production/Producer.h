#pragma once

#include "Root/Production/Models/ProducerSlot.h"

#include <optional>
#include <vector>

namespace Root::Production {

using Models::ProducerSlot;

/// Holds a bounded number of items at fixed places. It makes them itself, or takes those that are brought.
class Producer : public Component {
public:
    /// The Euler angles of every item in it.
    Vec3 objectRotation{0};

    virtual int GetFreeSpace() const = 0;
    virtual int GetCapacity() const = 0;
    virtual int GetUsedSpace() const = 0;
    /// None restores the full capacity. Items beyond a lowered one stay.
    virtual void SetCapacity(std::optional<int> capacity) = 0;
    bool IsFull() const { return GetFreeSpace() <= 0; }
    bool IsEmpty() const { return GetUsedSpace() == 0; }
    virtual Vec3 GetProductionLocation() const { return Position(); }

    /// Reserve at most `GetFreeSpace()`. A place is valid until its item is freed.
    virtual std::vector<ProducerSlot*> ReserveSpace(int count) = 0;
    /// Gives up the top items, the lowest of them first; the caller moves them on. Throws
    /// `InvalidOperationError`, and frees nothing, when it holds fewer.
    virtual std::vector<Ref<SceneObject>> FreeObjects(int count) = 0;
    /// Throws `InvalidOperationError`, and makes nothing, when there is no room for all of them.
    virtual void Produce(int count) = 0;

    /// Makes the item a child of the producer, where it is.
    void CapObject(SceneObject& item);
    /// Caps the item, puts it down as that of the reserved place, and flies and turns it there in 0.5 s.
    void Receive(ProducerSlot& slot, SceneObject& item);
    /// Puts a new copy of the template at the reserved place.
    SceneObject& CreateAt(ProducerSlot& slot, const Template& model);

protected:
    void ProduceFrom(const Template& model, int count);
    void RequireItems(int count) const;
};

} // namespace Root::Production
