/*
 * Sets up a customer's car and steers its moves. At start it draws one body among those allowed at
 * the current level, shows it, and takes the fueller, revenue multiplier and bumpers from it.
 * Afterwards a move to a new place pauses the bumpers, and a change of the car routes makes a car
 * that is still under way search for its path again.
 */
#include "Root/Npc/CustomerCar/CustomerCarController.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Navigation/PathAgent.h"
#include "Engine/Physics/Collider.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Car/CarRoutesManager.h"
#include "Root/Common/GameLayers.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/Npc/CustomerCar/States/CustomCarGoExitState.h"
#include "Root/Npc/CustomerCar/States/CustomerCarFuelState.h"
#include "Root/Npc/CustomerCar/States/CustomerCarIdleState.h"
#include "Root/Npc/CustomerCar/States/CustomerCarParkingState.h"
#include "Root/Npc/CustomerCar/States/CustomerCarPickupState.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/UI/SceneUI/EmojiType.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Npc::CustomerCar {

using namespace States;
using Car::CarRoutesManager;
using TarvexSdk::Progress::ProgressManager;

namespace {

constexpr std::string_view FirstMoneyLoverKey = "FirstMoneyLover";

} // namespace

CustomerCarController::CustomerCarController()
    : _states(Common::MakeStates<CustomerCarParkingState, CustomCarGoExitState, CustomerCarPickupState,
                                 CustomerCarFuelState>()),
      _idleState(std::make_unique<CustomerCarIdleState>()) {}

void CustomerCarController::OnStart() {
    CarRoutesManager::OnCarRoutesChangedEvent().Add(this, &CustomerCarController::OnCarRouteUpdated);

    const int level = Progress::LevelsManager::GetCurrentLevel();
    const auto allowed = Filtered(carModels, [&](const auto& model) { return model.minLevel <= level; });
    // Refers to an element of allowed, so it must not be used once that list is gone; what is
    // needed later is copied to fields below.
    const WrappedCarModel& chosen = DrawByWeight(allowed);
    if (chosen.moneyLover && !ProgressManager::HasKey(FirstMoneyLoverKey))
        GreetFirstMoneyLover();
    // Comparing addresses works because the drawn model is an element of this same list.
    for (const WrappedCarModel& model : allowed)
        model.carModel->SetActive(&model == &chosen);

    _fuelController = chosen.carModel->FindInChildren<GasProduction::CarFuellerController>();
    _revenueMultiplier = chosen.revenueMultiplier;
    _audioSource = Find<AudioSource>();
    // Inactive parts are skipped, so this must follow the switching of the models: bumpers of the
    // bodies turned off above aren't collected.
    GetObject().Visit(Inactive::Skip, [&](SceneObject& part) {
        if (part.HasTag(Tags::KnockingBumper))
            _knockingBumpers.emplace_back(part);
    });
}

const CustomerCarController::WrappedCarModel&
CustomerCarController::DrawByWeight(const std::vector<WrappedCarModel>& models) {
    float total = 0;
    for (const WrappedCarModel& model : models)
        total += model.probability;
    // Weights 1 and 3 give a total of 4. A random value of 0.5 draws 2, which is past the first
    // sum of 1 but within the second of 4, so the second model is chosen.
    const float drawn = total * Random::Value();
    float sum = 0;
    for (const WrappedCarModel& model : models) {
        sum += model.probability;
        if (drawn <= sum)
            return model;
    }
    // An empty list ends up here.
    throw InvalidOperationError("No car model is allowed at this level");
}

void CustomerCarController::GreetFirstMoneyLover() {
    // Storing the key keeps later money lovers from being greeted again.
    ProgressManager::SetInt(FirstMoneyLoverKey, 1);
    ShowEmoji(UI::SceneUI::EmojiType::MoneyLover);
    Root::Camera::CameraScheduler::ScheduleView({GetObject(), 2});
}

void CustomerCarController::MoveToTarget(Vec3 target) {
    // The drive-through sends its cars to their places in every frame, and that is no new move.
    const bool isNewMove = PathAgent() && Flat(PathAgent()->Destination()) != Flat(target);
    // Comes after the comparison above, which needs the previous destination.
    EntityController::MoveToTarget(target);
    if (isNewMove && !_knockingBumpers.empty())
        Run(PauseBumpers());
}

// Switches the bumpers off and, 1.5 seconds later, on again, while the car goes on driving.
Task<> CustomerCarController::PauseBumpers() {
    for (const auto& bumper : _knockingBumpers)
        bumper->SetActive(false);
    co_await Delay(1500ms);
    for (const auto& bumper : _knockingBumpers)
        bumper->SetActive(true);
}

// The order counts: the car's layer changes first, then the graph around its collider is updated,
// and then the route change is announced, so that paths searched in response use the new graph.
// Without an active graph, the announcement is still made.
void CustomerCarController::SetRoutePartActiveBelowCar(bool active) {
    GetObject().SetLayer(active ? Layers::IgnoreRaycast : GameLayers::Car);
    if (NavigationGraph* graph = NavigationGraph::Active())
        graph->UpdateWithin(Get<Collider>().Bounds().Grown(1));
    CarRoutesManager::OnCarRoutesChanged();
}

void CustomerCarController::CarHorn() {
    if (!carHornSounds.empty())
        _audioSource->PlayOneShot(TarvexSdk::ListExtensions::RandomOrDefault(carHornSounds));
}

void CustomerCarController::OnCarRouteUpdated() {
    // A car within 1 of its target keeps the path it has.
    if (!IsReachedTarget(1))
        PathAgent()->SearchPath();
}

} // namespace Root::Npc::CustomerCar
