/*
 * Lays out its places once in Awake, and from then on only marks them busy or free. Reserving
 * takes the lowest free place and FreeObjects the highest busy one, while ReleaseByObject may open
 * a gap that a later reservation fills. The vector does not grow after Awake, so pointers to its
 * places stay valid.
 */
#include "Root/Production/ProducerGrid.h"

#include "Engine/Physics/Collider.h"

namespace Root::Production {

namespace {

Ref<SceneObject> Vacate(ProducerSlot& slot) {
    slot.IsBusy = false;
    return std::exchange(slot.Item, nullptr);
}

} // namespace

void ProducerGrid::Awake() {
    const Vec3 cell = MeasureModel() + intervalBetweenObjects;
    // Centres each layer on the location and raises it by half a cell. With 3 columns and cells 1
    // wide, x starts at 0.5 * (1 - 3) = -1 and runs -1, 0, 1.
    const Vec3 first = GetProduceLocation() + cell * 0.5f * Vec3(1 - GridSize.x, 1, 1 - GridSize.y);
    const int layerSize = GridSize.x * GridSize.y;
    for (int i = 0; i < maxCapacity; ++i) {
        // Integer division throughout: in a grid of 3 by 2, index 7 is column 1, layer 1, row 0.
        const Vec3 steps(i % GridSize.x, i / layerSize, i % layerSize / GridSize.x);
        _slots.push_back({.WorldPosition = first + cell * steps, .LocalRotation = objectRotation});
    }
}

Vec3 ProducerGrid::MeasureModel() {
    SceneObject& sample = Model.Copy(GetObject(), Position(), FromEuler(objectRotation));
    const Ref<Collider> collider = sample.FindInChildren<Collider>();
    sample.SetActive(false).Destroy();
    return collider->Bounds().Size();
}

int ProducerGrid::GetFreeSpace() const {
    // The capacity may exceed the places laid out, or be negative, and either would take the
    // iterator out of range.
    const int places = std::clamp(GetCapacity(), 0, int(_slots.size()));
    const auto isFree = [](const ProducerSlot& slot) { return !slot.IsBusy; };
    return int(std::count_if(_slots.begin(), _slots.begin() + places, isFree));
}

int ProducerGrid::GetUsedSpace() const {
    return int(std::ranges::count_if(_slots, &ProducerSlot::IsBusy));
}

std::vector<ProducerSlot*> ProducerGrid::ReserveSpace(int count) {
    std::vector<ProducerSlot*> reserved;
    // The count is tested first, so no place beyond those needed is marked busy.
    for (ProducerSlot& slot : _slots)
        if (std::ssize(reserved) < count && !std::exchange(slot.IsBusy, true))
            reserved.push_back(&slot);
    return reserved;
}

std::vector<Ref<SceneObject>> ProducerGrid::FreeObjects(int count) {
    RequireItems(count);
    std::vector<Ref<SceneObject>> items;
    // Needs no check for the end, since RequireItems has made sure of enough busy places.
    for (auto slot = _slots.rbegin(); std::ssize(items) < count; ++slot)
        if (slot->IsBusy)
            items.insert(items.begin(), Vacate(*slot));
    return items;
}

void ProducerGrid::ReleaseByObject(const SceneObject& item) {
    const auto holdsIt = [&](const ProducerSlot& slot) { return slot.IsBusy && slot.Item == &item; };
    if (const auto slot = std::ranges::find_if(_slots, holdsIt); slot != _slots.end())
        Vacate(*slot);
}

} // namespace Root::Production
