#pragma once

#include "Root/Prelude.h"

namespace Root::KitchenProduction {

/// A box that is filled with hot dogs.
class HotDogsBucketController : public Component {
public:
    /// A placeholder for each hot dog that the box holds.
    std::vector<Ref<SceneObject>> hotDogs;
    Ref<SceneObject> hotDogsContainer;

    bool IsFull() const { return _currentFillCount == hotDogs.size(); }
    /// It flies into the place, turn and size of the next placeholder.
    void AddHotDog(SceneObject& hotDog);

private:
    void Awake() override;

    std::size_t _currentFillCount = 0;
};

} // namespace Root::KitchenProduction
