#pragma once

#include "Root/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace Root::Character {

struct WrappedCarryObject {
    Ref<SceneObject> Item;
    std::string Type;
    /// The size of the stack when the item was added.
    int Index = 0;
};

/// What someone carries: a stack of items of one type, or one object in a single hand.
class EntityCarryController : public Component {
public:
    /// The stack grows upward from its origin.
    Ref<SceneObject> itemsRoot;
    int capacity = 0;
    float animationYOffset = 1;
    float animationItemDuration = 0.5f;
    bool enableMaxIndicator = false;
    Ref<SceneObject> maxIndicatorPosition;
    Ref<SceneObject> singleHandItemParent;

    const Ref<SceneObject>& CurrentHandItem() const { return _currentHandItem; }
    /// Bottom first.
    const std::vector<WrappedCarryObject>& CarryObjects() const { return _carryObjects; }
    bool HaveCarryObjects() const { return !_carryObjects.empty(); }
    bool IsAnyInHands() const { return HaveCarryObjects() || _currentHandItem; }
    /// The object in the single hand is not counted.
    int GetObjectsCountInHands() const { return int(_carryObjects.size()); }

    virtual bool CanAddType(std::string_view /*type*/) const { return true; }
    virtual bool CanFreeType(std::string_view /*type*/) const { return true; }

    /// How many items of the type may be added now. 0 and below mean that there is no room.
    int CheckCapacity(std::string_view type, std::optional<int> maxCount = std::nullopt) const;
    /// The item, which needs a collider, flies onto the stack. The capacity is for the caller to check.
    void Add(std::string_view type, SceneObject& item, bool ignoreChecks = false);
    /// Takes up to that many of the type ("*" for any) off the top, bottom first. The caller moves them on.
    std::vector<WrappedCarryObject> FreeObjects(std::string_view type, int maxCount);

    void AddObjectToSingleHand(SceneObject& item);
    /// The object stays where it is until the caller gives it a new parent.
    Ref<SceneObject> ReleaseSingleHandObject();

    /// Everything carried keeps its place relative to its parent.
    void ChangeItemsRoot(SceneObject& newItemsRoot, SceneObject& newSingleHandItemParent);
    void CheckMaxLabel();

protected:
    /// `CheckCapacity` with no regard to `CanAddType`.
    int RoomFor(std::string_view type, std::optional<int> maxCount) const;

private:
    void Start() override;

    float StackHeight() const;

    Ref<SceneObject> _currentHandItem;
    std::vector<WrappedCarryObject> _carryObjects;
    Ref<SceneObject> _maxLabel;
};

} // namespace Root::Character
