/*
 * Keeps the stack as a vector, bottom first, apart from the one object in the single hand. `Add`
 * puts items on the end and `FreeObjects` searches from the end down, and both then refresh the
 * label, which depends on the count. `CheckCapacity` asks the virtual `CanAddType` before it
 * counts room, while `Add` checks the type but not the room.
 */
#include "Root/Character/EntityCarryController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Common/RotationInHandsOverrider.h"
#include "Root/GasProduction/Helpers/AnimationHelper.h"
#include "Root/UI/SceneUI/SceneUIController.h"

namespace Root::Character {

using GasProduction::Helpers::AnimationHelper;

namespace {

constexpr float SingleHandSeconds = 0.5f;

Vec3 AnglesInHands(const SceneObject& item) {
    const auto* overrider = item.FindInChildren<Common::RotationInHandsOverrider>();
    return overrider ? overrider->rotation : Vec3(0);
}

} // namespace

void EntityCarryController::Start() {
    if (!enableMaxIndicator)
        return;
    _maxLabel = UI::SceneUI::SceneUIController::Instance().CreateMaxLabel(*maxIndicatorPosition);
    _maxLabel->SetActive(false);
}

int EntityCarryController::CheckCapacity(std::string_view type, std::optional<int> maxCount) const {
    return CanAddType(type) ? RoomFor(type, maxCount) : 0;
}

// An object in the single hand, or one item of another type, leaves no room at all. With a
// capacity of 5 and 3 items carried the room is 2, or 1 if `maxCount` is 1. It is negative if the
// capacity has dropped below the count.
int EntityCarryController::RoomFor(std::string_view type, std::optional<int> maxCount) const {
    const auto isOther = [&](const WrappedCarryObject& carried) { return carried.Type != type; };
    if (_currentHandItem || std::ranges::any_of(_carryObjects, isOther))
        return 0;
    const int room = capacity - GetObjectsCountInHands();
    return std::min(room, maxCount.value_or(room));
}

void EntityCarryController::Add(std::string_view type, SceneObject& item, bool ignoreChecks) {
    if (!ignoreChecks && !CanAddType(type))
        return;
    item.SetParent(*itemsRoot);
    // The height is summed before the item joins the vector, so the item does not count itself.
    AnimationHelper::DoBringMoveObject(item, {0, StackHeight(), 0}, animationYOffset, animationItemDuration,
                                       false);
    Tweens::Rotate(item, AnglesInHands(item), animationItemDuration, Space::Local);
    _carryObjects.push_back({item, std::string(type), GetObjectsCountInHands()});
    CheckMaxLabel();
}

float EntityCarryController::StackHeight() const {
    float height = 0;
    for (const WrappedCarryObject& carried : _carryObjects)
        height += carried.Item->Get<Collider>().Bounds().Size().y;
    return height;
}

std::vector<WrappedCarryObject> EntityCarryController::FreeObjects(std::string_view type, int maxCount) {
    std::vector<WrappedCarryObject> freed;
    if (!CanFreeType(type))
        return freed;
    // Each find goes to the front of the result, which keeps it bottom first. Two products from
    // product, hotdog, product, product are the last two. `erase` returns the place above the gap,
    // so the next step down misses nothing.
    for (auto carried = _carryObjects.end();
         carried != _carryObjects.begin() && std::ssize(freed) < maxCount;) {
        --carried;
        if (type == ItemTypes::Any || carried->Type == type) {
            freed.insert(freed.begin(), std::move(*carried));
            carried = _carryObjects.erase(carried);
        }
    }
    CheckMaxLabel();
    return freed;
}

void EntityCarryController::AddObjectToSingleHand(SceneObject& item) {
    _currentHandItem = item;
    Tweens::Kill(item);
    AnimationHelper::Dock(item, *singleHandItemParent, *singleHandItemParent, SingleHandSeconds);
}

Ref<SceneObject> EntityCarryController::ReleaseSingleHandObject() {
    // Without this the docking tween could go on moving an object that has left the hand.
    if (_currentHandItem)
        Tweens::Kill(*_currentHandItem);
    return std::exchange(_currentHandItem, nullptr);
}

void EntityCarryController::ChangeItemsRoot(SceneObject& newItemsRoot, SceneObject& newSingleHandItemParent) {
    itemsRoot = newItemsRoot;
    singleHandItemParent = newSingleHandItemParent;
    if (_currentHandItem)
        _currentHandItem->SetParent(newSingleHandItemParent, Keep::Local);
    // Local places are kept, so the heights given by `StackHeight` still hold under the new root.
    for (const WrappedCarryObject& carried : _carryObjects)
        carried.Item->SetParent(newItemsRoot, Keep::Local);
}

void EntityCarryController::CheckMaxLabel() {
    // There is no label before `Start`, or if the indicator was off then.
    if (_maxLabel)
        _maxLabel->SetActive(enableMaxIndicator && GetObjectsCountInHands() >= capacity);
}

} // namespace Root::Character
