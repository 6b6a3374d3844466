#pragma once

#include "Root/Production/Producer.h"

namespace Root::Production {

/// A producer whose places are layers of a grid along the world's axes, laid out when it wakes.
class ProducerGrid : public Producer {
public:
    /// The middle of the grid's base; without it, the producer's own position.
    Ref<SceneObject> ProduceLocation;
    /// What is produced. Its collider gives the size of a cell.
    Template Model;
    /// The columns along x and the rows along z of one layer.
    glm::ivec2 GridSize{1, 1};
    int maxCapacity = 40;
    Vec3 intervalBetweenObjects{0};

    const std::vector<ProducerSlot>& Slots() const { return _slots; }

    int GetFreeSpace() const override;
    int GetCapacity() const override { return _capacity.value_or(maxCapacity); }
    int GetUsedSpace() const override;
    void SetCapacity(std::optional<int> capacity) override { _capacity = capacity; }
    Vec3 GetProductionLocation() const override { return GetProduceLocation(); }
    Vec3 GetProduceLocation() const { return ProduceLocation ? ProduceLocation->Position() : Position(); }

    std::vector<ProducerSlot*> ReserveSpace(int count) override;
    std::vector<Ref<SceneObject>> FreeObjects(int count) override;
    void Produce(int count) override { ProduceFrom(Model, count); }
    /// Frees the place of that item, wherever it is in the grid.
    void ReleaseByObject(const SceneObject& item);

private:
    void Awake() override;

    Vec3 MeasureModel();

    std::optional<int> _capacity;
    std::vector<ProducerSlot> _slots;
};

} // namespace Root::Production
