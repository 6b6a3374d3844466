#pragma once

#include "Root/Character/Player.h"

namespace Root::Production {

/// A bin: it takes whatever the player and the workers in its trigger carry, an item at a time.
class TrashController : public Component {
public:
    /// Where the items fly.
    Ref<SceneObject> trashTarget;
    float delayBetweenTakeItem = 0.5f;
    /// A marker that shows while the player carries anything.
    Ref<SceneObject> interactionPoint;

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    void Swallow(const Character::WrappedCarryObject& item, bool isPlayer);

    Timer _timeLeft;
    Ref<Character::Player> _player;
    std::vector<Ref<Character::EntityCarryController>> _carryControllers;
};

} // namespace Root::Production
