/*
 * Fills places that a subclass has reserved, with an item that flies in or with a new copy of a
 * template. It also holds the checks that let a batch be produced or freed as a whole or not at
 * all.
 */
#include "Root/Production/Producer.h"

#include "Root/GasProduction/Helpers/AnimationHelper.h"

namespace Root::Production {

void Producer::CapObject(SceneObject& item) {
    item.SetParent(GetObject());
}

void Producer::Receive(ProducerSlot& slot, SceneObject& item) {
    constexpr float ArcHeight = 2;
    constexpr float FlightSeconds = 0.5f;
    CapObject(item);
    // Set while the item is still in the air, so the place can already be freed with it.
    slot.Item = item;
    GasProduction::Helpers::AnimationHelper::DoBringMoveObject(item, slot.WorldPosition, ArcHeight,
                                                               FlightSeconds, true);
    Tweens::Rotate(item, slot.LocalRotation, FlightSeconds, Space::Local);
}

SceneObject& Producer::CreateAt(ProducerSlot& slot, const Template& model) {
    slot.Item = model.Copy(GetObject(), slot.WorldPosition, Rotation() * FromEuler(slot.LocalRotation));
    return *slot.Item;
}

void Producer::ProduceFrom(const Template& model, int count) {
    // Checked before anything is reserved: 3 asked for with 2 free changes nothing.
    if (GetFreeSpace() < count)
        throw InvalidOperationError("No space in producer");
    for (ProducerSlot* slot : ReserveSpace(count))
        CreateAt(*slot, model);
}

void Producer::RequireItems(int count) const {
    if (GetUsedSpace() < count)
        throw InvalidOperationError("FreeObjects count more than produced count");
}

} // namespace Root::Production
