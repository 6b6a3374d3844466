/*
 * Hands each train tutorial the scene objects it refers to, on top of the arrow that AddTutorial
 * sets.
 */
#include "Content/Templates/Tutorials.h"

#include "Root/Train/GasTrainController.h"
#include "Root/Train/MovingTrainController.h"

namespace Content::Templates {

void AddMovementTutorial(SceneObject& parent, Root::Character::Player& player, SceneObject& popUp) {
    auto& tutorial = AddTutorial<Root::Train::MovingTrainController>(parent);
    tutorial.player = player;
    tutorial.movingTrainPopUp = popUp;
}

void AddFuelTutorial(SceneObject& parent, const Pump& firstPump, const Tank& tank) {
    auto& tutorial = AddTutorial<Root::Train::GasTrainController>(parent);
    tutorial.firstGasPump = firstPump.controller;
    // Buy points are read here and not looked up later, so SoldAt must already have been called on
    // the structures of both the pump and the tank.
    tutorial.gasPumpBuyPoint = firstPump.structure.Unlock().buyPoint;
    tutorial.gasTankController = tank.helper.gasTank;
    tutorial.gasTankBuyPoint = tank.structure.Unlock().buyPoint;
    tutorial.gasTankHelper = tank.helper;
    tutorial.globalNozzleHolder = tank.holder;
}

} // namespace Content::Templates
