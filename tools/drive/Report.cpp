/*
 * Describes the running game as one line of JSON. The helpers read the scenes, the storage and the
 * process, and the report joins their results under keys whose order is fixed. A player or a goal
 * that is not there becomes null, and progress figures are 0 until the progress is initialized.
 * Each report takes the frame times with it, so its percentiles cover only the frames since the
 * report before; the figures of the last picture are repeated as they stand.
 */
#include "Engine/Async/TaskScheduler.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Storage.h"
#include "Engine/Tween/TweenPlayer.h"
#include "Root/Car/CarRoutesManager.h"
#include "Root/Character/Player.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/GasProduction/GasNozzleController.h"
#include "Root/Npc/Common/EntityController.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/MapInitController.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Progress/StarsManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "drive/Driver.h"
#include "drive/Goal.h"

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace Drive {

using namespace Engine;
using namespace Root::Progress;

namespace {

// To two decimals, with halves going away from zero: 3.14159 gives 3.14, and -0.125 gives -0.13.
double Rounded(double value) {
    return std::round(value * 100) / 100;
}

// Linux counts ru_maxrss in kilobytes. It is the highest value since the process began, so it
// never falls from one report to the next.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// What has been allocated and not yet freed.
std::size_t HeapKb() {
    // Large blocks are mapped on their own and are missing from uordblks, so hblkhd is added. Both
    // are in bytes.
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

// Not rounded, unlike the places in the report, so that even a tiny drift changes the hash.
std::string PlaceOf(const Component& someone) {
    const Vec3 place = someone.Position();
    return fmt::format("{} {} {}\n", place.x, place.y, place.z);
}

nlohmann::json PlayerPlace() {
    const auto* player = Scenes::FindFirst<Root::Character::Player>();
    if (!player)
        return nullptr;
    const Vec3 place = player->Position();
    return {Rounded(place.x), Rounded(place.y), Rounded(place.z)};
}

/// What the character carries: the stack's items counted by type, and the fuel of the nozzle in its hand.
nlohmann::ordered_json PlayerHands() {
    const auto* player = Scenes::FindFirst<Root::Character::Player>();
    if (!player)
        return nullptr;
    const auto& carry = player->CarryController();
    // Made an object at once, so that empty hands give {} and not null.
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    // A type not met before counts from 0. Two items of one type and one of another give 2 and 1,
    // in the order in which the types first turn up.
    for (const auto& item : carry.CarryObjects())
        items[item.Type] = items.value(item.Type, 0) + 1;
    static constexpr std::array FuelNames{"Red", "Blue", "Yellow", "Global"};
    const auto* nozzle = Root::GasProduction::GasNozzleController::HeldBy(carry);
    // The fuel type is the index into the names, so their order must follow the enumeration. A
    // value beyond the table throws instead of reading past its end.
    nlohmann::ordered_json held = nozzle ? nlohmann::ordered_json(FuelNames.at(std::size_t(nozzle->fuelType)))
                                         : nlohmann::ordered_json(nullptr);
    return {{"items", items}, {"nozzle", held}};
}

nlohmann::ordered_json GoalShown() {
    const std::optional<ShownGoal> goal = FindShownGoal();
    if (!goal)
        return nullptr;
    const Vec3 target = goal->target;
    return {{"text", goal->text}, {"target", {Rounded(target.x), Rounded(target.y), Rounded(target.z)}}};
}

/// Of the save, and of where everyone is and what they are at.
std::string StateHash() {
    // All parts go into one text, so the order in which the scenes list everyone counts too.
    // Someone without a task adds only a place.
    std::string state = fmt::to_string(Storage().Digest());
    for (const auto* player : Scenes::FindAll<Root::Character::Player>())
        state += PlaceOf(*player);
    for (const auto* entity : Scenes::FindAll<Root::Npc::Common::EntityController>())
        state += PlaceOf(*entity) + (entity->CurrentTask() ? entity->CurrentTask()->Id : "");
    // Padded with zeros to 16 digits. The value of std::hash depends on the standard library, so
    // compare hashes only between runs built with the same one.
    return fmt::format("{:016x}", std::hash<std::string>{}(state));
}

} // namespace

std::string Driver::Report() {
    const FrameTimes frames = std::exchange(_frameTimes, {});
    const std::string map = MapsManager::CurrentMap().Id();
    // The level, the stars and the money are asked for only once the progress is there; the map's
    // name is read either way.
    const bool hasProgress = MapInitController::IsInitialized();
    const nlohmann::ordered_json report{
        {"scene", Scenes::ActiveName()},
        {"map", map},
        {"level", hasProgress ? LevelsManager::GetLevelByMap(map) : 0},
        {"stars", hasProgress ? StarsManager::GetStarsCountByMap(map) : 0},
        {"money", hasProgress ? Rounded(Root::Economy::EconomyManager::CurrentMoneyCount()) : 0},
        {"player", PlayerPlace()},
        {"hands", PlayerHands()},
        {"gameSeconds", Rounded(Clock::Time())},
        {"wallSeconds", Rounded(Seconds(std::chrono::steady_clock::now() - _launched).count())},
        {"errors", Log::ErrorCount()},
        {"objects", Scenes::ObjectCount()},
        {"listeners", Census<ListenerBase>::Population()},
        {"tweens", Slot<TweenPlayer>().Count()},
        {"tasks", Slot<TaskScheduler>().Count()},
        {"queuedMetrics", TarvexSdk::Metrics::MetricsManager::Queued().size()},
        {"stuckCars", Root::Car::CarRoutesManager::StuckCarCount()},
        {"stateHash", StateHash()},
        {"frameUs", {{"p50", frames.Percentile(50)}, {"p99", frames.Percentile(99)}, {"max", frames.Max()}}},
        {"peakRssMb", Rounded(PeakRssMb())},
        {"heapKb", HeapKb()},
        {"drawCalls", lastShot.drawCalls},
        {"triangles", lastShot.triangles},
        {"drawMs", Rounded(lastShot.drawMs)},
        {"badLabels", lastShot.badLabels},
        {"goal", GoalShown()},
    };
    return report.dump();
}

} // namespace Drive
