/*
 * Builds the part that maps have in common and returns references to what the caller still has to
 * wire up. Each step hands its result to later ones: the screens give the player their stick, the
 * player goes to the camera and the celebrations, and the parking controller goes to the cars.
 * That fixes the order of the calls.
 */
#include "Content/Scenes/MapScene.h"

#include "Content/Scenes/Grounds.h"
#include "Content/Scenes/Lanes.h"
#include "Content/Scenes/Rows.h"
#include "Content/Scenes/SdkControllers.h"
#include "Content/Templates/CustomerCar.h"
#include "Content/Templates/Effects.h"
#include "Content/Templates/PlayerCharacter.h"
#include "Root/Economy/EconomyStateCheckerController.h"
#include "Root/GameInit/GameInitController.h"
#include "Root/Progress/OfflineProgressController.h"
#include "Root/RateUs/RateUsController.h"
#include "Root/Statistic/StatisticEventsHubController.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockHelper.h"
#include "Root/ToSdk/VibrationInitController.h"
#include "Root/UnitsUpgrades/TempBoostCheckerController.h"
#include "Tarvex/AchievementsInitializerController.h"

namespace Content {
namespace {

void AddServices(SceneObject& root, Models::Setting setting) {
    const bool isCountry = setting == Models::Setting::Country;
    // The services below all sit on the one object that comes back from here. Any setting other
    // than Country gets the desert's music.
    SceneObject& services =
        AddSdkControllers(root, isCountry ? Sounds::Music::CountryRoad : Sounds::Music::DesertDiner);
    services.Add<Tarvex::AchievementsInitializerController>();
    services.Add<Root::ToSdk::VibrationInitController>();
    services.Add<Root::Statistic::StatisticEventsHubController>();
    services.Add<Root::UnitsUpgrades::TempBoostCheckerController>();
    services.Add<Root::Economy::EconomyStateCheckerController>();
    services.Add<Root::Progress::OfflineProgressController>();
    services.Add<Root::RateUs::RateUsController>();
    services.Add<Root::GameInit::GameInitController>();
    services.Add<Root::StructureUpgrades::ProductionStructureUnlockHelper>().arrowTemplate =
        Templates::HintArrow();
}

Root::Car::CarManagementController& AddCars(SceneObject& root, const SitePlan& plan,
                                            Root::Parking::ParkingController& parking) {
    // Cars appear at the north end and leave at the south, so they start turned half round.
    const Vec3 southward{0, 180, 0};
    const RoadEnds ends = RoadEndsOf(plan);
    SceneObject& object = root.AddChild("Cars");
    auto& cars = object.Add<Root::Car::CarManagementController>();
    // Only this point is in the far lane, so a car sent at the same moment as another does not
    // appear inside it.
    cars.trainGenerationPoint = object.AddChild("FarLaneEntry", ends.farLaneEntry, southward);
    cars.fuelGenerationPoint = object.AddChild("Entry", ends.entry, southward);
    // Fuel, parking and delivery cars share one object as their starting point; moving it moves
    // all three.
    cars.parkingGenerationPoint = cars.deliveryGenerationPoint = cars.fuelGenerationPoint;
    cars.exitPoint = object.AddChild("Exit", ends.exit);
    cars.parkingController = parking;
    cars.carTemplate = Templates::CustomerCar();
    return cars;
}

} // namespace

MapScene AddMapScene(SceneObject& root, const SitePlan& plan, std::string playerId) {
    AddServices(root, plan.setting);
    const Screens::MapScreens screens = Screens::AddMapScreens(root);
    // `playerId` is moved from here and must not be read afterwards.
    auto& player = Templates::AddPlayer(root, plan.playerStart, std::move(playerId), screens.stick);
    Templates::AddFollowCamera(root, player);
    Templates::AddCelebrations(root, player);

    SceneObject& forecourt = root.AddChild("Forecourt");
    // Made before the scene's parts, because both `AddCars` and the result need it.
    auto& parking = forecourt.AddChild("Parking").Add<Root::Parking::ParkingController>();
    // The initialisers run from top to bottom, and designators must follow the order of the fields
    // in `MapScene`. Reordering those fields therefore also changes the order in which these
    // objects are added to the scene.
    MapScene scene{.screens = screens,
                   .navigation = AddNavigation(root, plan),
                   .player = player,
                   .pumpManager = Templates::AddFuelManagers(forecourt),
                   .pumps = AddPumpRows(forecourt, plan),
                   .tank = Templates::AddTank(forecourt, plan.tank, plan.tanker, plan.setting),
                   .parking = parking,
                   .cars = AddCars(root, plan, parking)};
    // Neither this nor the grounds yields anything that the caller wires up, so they stay out of
    // the result.
    AddParkingRows(forecourt, plan);
    AddGrounds(root, plan);
    return scene;
}

} // namespace Content
