#pragma once

#include "Root/Production/Producer.h"

#include <deque>

namespace Root::Production {

/// A producer whose places are listed one by one.
class ProducerFixed : public Producer {
public:
    /// Local to the producer, in the order in which they fill.
    std::vector<Vec3> slots;
    Template defaultModel;
    bool drawPoint = false;

    /// In the order in which they were placed.
    const std::deque<ProducerSlot>& ProducedObjects() const { return _producedObjects; }

    int GetFreeSpace() const override { return GetCapacity() - GetUsedSpace(); }
    int GetCapacity() const override;
    int GetUsedSpace() const override { return int(_producedObjects.size()); }
    void SetCapacity(std::optional<int> capacity) override { _maxCapacity = capacity; }

    std::vector<ProducerSlot*> ReserveSpace(int count) override;
    std::vector<Ref<SceneObject>> FreeObjects(int count) override;
    void Produce(int count) override { Produce(count, defaultModel); }
    void Produce(int count, const Template& model) { ProduceFrom(model, count); }

private:
    void DrawMarks(Engine::Marks& marks) const override;

    std::optional<int> _maxCapacity;
    std::deque<ProducerSlot> _producedObjects;
};

} // namespace Root::Production
