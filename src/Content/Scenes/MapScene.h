#pragma once

#include "Content/Scenes/SitePlan.h"
#include "Content/Screens/MapScreens.h"
#include "Content/Templates/FuelStation.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "Root/Car/CarManagementController.h"
#include "Root/Character/Player.h"
#include "Root/Parking/ParkingController.h"

namespace Content {

/// What every map has, for the rest of its scene to be wired to.
struct MapScene {
    Screens::MapScreens screens;
    NavigationGraph& navigation;
    Root::Character::Player& player;
    Root::GasProduction::GasPumpManagementController& pumpManager;
    std::vector<Templates::Pump> pumps;
    Templates::Tank tank;
    /// The scene sets its `customersManagementController`.
    Root::Parking::ParkingController& parking;
    /// The scene sets its `deliveryTableController`.
    Root::Car::CarManagementController& cars;
};

/// Builds the services, the screens, the player and the camera, and the plan's grounds with their pumps,
/// tank, parking and traffic. Call it first.
MapScene AddMapScene(SceneObject& root, const SitePlan& plan, std::string playerId);

} // namespace Content
