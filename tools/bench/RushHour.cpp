/*
 * Keeps a loaded map under full load while the autopilot plays it. The constructor waits for the
 * map's scene, gathers its money piles and hooks `Replenish` to the end of each frame, which fills
 * the tank every time but the piles only at intervals of game time.
 */
#include "bench/RushHour.h"

#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/Progress/MapsManager.h"

namespace Bench {

using namespace Engine;
using Root::GasProduction::GasWarehouseManagerController;
using Root::Production::MoneyProducerController;

namespace {

/// Any sooner, and the autopilot would stand on one pile for ever.
constexpr double SecondsBetweenHeaps = 10;

} // namespace

RushHour::RushHour(Drive::Driver& driver, const Trial& trial) : _driver(driver), _isShort(trial.isShort) {
    const std::string scene = Root::Progress::MapsManager::FindMap(trial.mapId)->SceneName();
    if (!driver.WaitUntil([&] { return Scenes::ActiveName() == scene; }, 10))
        throw Drive::CommandError("the map does not load");
    for (auto* pile : Scenes::FindAll<MoneyProducerController>())
        _piles.emplace_back(pile);
    driver.afterFrame.Add(this, &RushHour::Replenish);
}

void RushHour::Replenish() {
    auto& tank = GasWarehouseManagerController::Instance();
    tank.AddGas(tank.MaxGasCount());
    // `_nextHeap` begins at zero, so the first heaps do not wait for an interval.
    if (Clock::Time() < _nextHeap)
        return;
    _nextHeap = Clock::Time() + SecondsBetweenHeaps;
    // Asks for just what fits: with room for 30 objects at 5 of money each, that is 150.
    for (const auto& pile : _piles)
        pile->Produce(double(pile->producer->GetFreeSpace()) * pile->generateObjectPerMoneyCount);
}

} // namespace Bench
