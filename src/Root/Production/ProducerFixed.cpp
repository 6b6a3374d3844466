/*
 * Treats the listed places as a stack, so the number of items held is also the index of the next
 * place to fill.
 */
#include "Root/Production/ProducerFixed.h"

#include "Engine/Scene/Marks.h"

namespace Root::Production {

int ProducerFixed::GetCapacity() const {
    const int places = int(slots.size());
    // With 6 places, a limit of 10 gives 6 and a limit of 4 gives 4.
    return std::min(places, _maxCapacity.value_or(places));
}

std::vector<ProducerSlot*> ProducerFixed::ReserveSpace(int count) {
    std::vector<ProducerSlot*> reserved;
    for (int i = 0; i < count; ++i) {
        const Vec3 place = GetObject().ToWorld(slots.at(_producedObjects.size()));
        // Adding or removing at the end of a deque leaves pointers to its other elements valid,
        // which callers rely on.
        _producedObjects.push_back({.WorldPosition = place, .LocalRotation = objectRotation});
        reserved.push_back(&_producedObjects.back());
    }
    return reserved;
}

std::vector<Ref<SceneObject>> ProducerFixed::FreeObjects(int count) {
    RequireItems(count);
    std::vector<Ref<SceneObject>> items;
    for (int i = 0; i < count; ++i) {
        // Inserted in front to keep the order: freeing 2 of A, B, C returns B, C.
        items.insert(items.begin(), _producedObjects.back().Item);
        _producedObjects.pop_back();
    }
    return items;
}

void ProducerFixed::DrawMarks(Marks& marks) const {
    if (drawPoint)
        for (const Vec3& place : slots)
            marks.Sphere(GetObject().ToWorld(place), 0.15f, Colors::Green);
}

} // namespace Root::Production
