/*
 * Restores the progression once per run, then passes control to scene loading. Awake waits for the
 * SDK before calling Init; the first call restores everything and enters the current map, and
 * later calls only start the delayed load.
 */
#include "Root/Progress/MapInitController.h"

#include "Engine/Input/Input.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace Root::Progress {
namespace {

using StructureUpgrades::ProductionStructuresManager;
using TarvexSdk::TarvexSdkManager;

struct State {
    bool isInitialized = false;
};

// Wraps round: from the last map, the position after it is the end, and the first map is returned.
BaseMap& NextMap() {
    const auto& maps = MapsManager::AllMaps();
    const auto next = std::ranges::find(maps, &MapsManager::CurrentMap()) + 1;
    return next == maps.end() ? *maps.front() : **next;
}

} // namespace

void MapInitController::RestoreProgress() {
    // Each of these needs what the one before it has restored.
    MapsManager::Init();
    ProductionStructuresManager::RestoreStructures();
    // Compares steps with structure levels, and records the map levels that InitOpenMaps looks up
    // below.
    LevelsManager::Init();
    ProductionStructuresManager::CheckStructures();
    MapsManager::InitOpenMaps();
}

bool MapInitController::IsInitialized() {
    return Slot<State>().isInitialized;
}

void MapInitController::Init() {
    // Restoring again would make MapsManager::Init add its level-up handler a second time.
    if (IsInitialized()) {
        Run(LoadNextScene());
        return;
    }
    Log::Info("Start map initializing");
    RestoreProgress();
    Log::Info("End map initializing, change map");
    MapsManager::ChangeMap(MapsManager::CurrentMap(), false);
    Slot<State>().isInitialized = true;
}

void MapInitController::Awake() {
    TarvexSdkManager::WhenInitialized(this, [this] { Init(); });
}

void MapInitController::Update() {
    // An aid for development, with no control on the screen.
    if (Input::WentDown(Key::Space))
        MapsManager::ChangeMap(NextMap(), true);
}

Task<> MapInitController::LoadNextScene() {
    if (Scenes::ActiveName() != MapsManager::LoaderScene)
        co_return;
    co_await Delay(2s);
    // The current map is read after the wait, so a change made in the meantime is respected.
    MapsManager::ChangeMap(MapsManager::CurrentMap(), false);
}

} // namespace Root::Progress
