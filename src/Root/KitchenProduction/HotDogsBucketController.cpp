/*
 * Hot dogs fly onto placeholders in list order; these stay hidden and only mark position, turn and
 * size.
 */
#include "Root/KitchenProduction/HotDogsBucketController.h"

#include "Root/GasProduction/Helpers/AnimationHelper.h"

namespace Root::KitchenProduction {

void HotDogsBucketController::Awake() {
    for (const auto& placeholder : hotDogs)
        placeholder->SetActive(false);
}

void HotDogsBucketController::AddHotDog(SceneObject& hotDog) {
    // Callers check `IsFull()` first, since `at()` throws once every placeholder is used.
    const Transform& place = hotDogs.at(_currentFillCount++)->Local();
    hotDog.SetParent(*hotDogsContainer);
    GasProduction::Helpers::AnimationHelper::DoBringMoveObject(hotDog, place.position, 2, 0.5f, false);
    Tweens::Rotate(hotDog, place.rotation, 0.5f, Space::Local);
    Tweens::Scale(hotDog, place.scale, 0.5f);
}

} // namespace Root::KitchenProduction
