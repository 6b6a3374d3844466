#pragma once

#include "Content/Templates/FuelStation.h"
#include "Root/Character/Player.h"

namespace Content::Templates {

/// A tutorial on an object of its own, with its arrows. The caller wires the rest.
template <class Tutorial>
Tutorial& AddTutorial(SceneObject& parent) {
    auto& tutorial = parent.AddChild("Tutorial").Add<Tutorial>();
    tutorial.trainArrowTemplate = HintArrow();
    return tutorial;
}

void AddMovementTutorial(SceneObject& parent, Root::Character::Player& player, SceneObject& popUp);
/// The pump needs a blue and a red nozzle.
void AddFuelTutorial(SceneObject& parent, const Pump& firstPump, const Tank& tank);

} // namespace Content::Templates
