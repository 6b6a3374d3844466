/*
 * Starts the game through a driver and has an autopilot play it in stretches that end at a time
 * limit or once a condition holds. The constructor plays until a player exists, lets the map
 * settle, and only then starts to count income.
 */
#include "soak/Session.h"

#include "Engine/Core/Log.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/MapsManager.h"
#include "drive/Autopilot/Autopilot.h"
#include "soak/Require.h"

#include <iostream>

namespace Soak {

using Root::Economy::EconomyManager;

namespace {

App::Options OptionsFor(const std::filesystem::path& directory, std::uint64_t seed, int framesPerSecond) {
    App::Options options = App::DriverDefaults();
    options.dataDirectory = directory;
    options.seed = seed;
    options.framesPerSecond = framesPerSecond;
    return options;
}

} // namespace

Session::Session(const std::filesystem::path& directory, std::uint64_t seed, int framesPerSecond)
    : _driver(OptionsFor(directory, seed, framesPerSecond), std::cout) {
    const auto isOnMap = [] { return Engine::Scenes::FindFirst<Root::Character::Player>() != nullptr; };
    Play(30, isOnMap);
    Require(isOnMap(), "the game has not got beyond {}", Engine::Scenes::ActiveName());
    _driver.Wait(0.3);
    WatchWallet();
}

void Session::Play(double seconds, const std::function<bool()>& isDone) {
    Drive::Goal goal = Drive::Goal::PlayFor(_driver, seconds);
    // The old isMet is copied into the new one, so the time limit still ends the play when isDone
    // stays false.
    goal.isMet = [&isDone, isTimeUp = goal.isMet] { return isTimeUp() || isDone(); };
    Drive::Autopilot(_driver, goal).Play();
    Require(Engine::Log::ErrorCount() == 0, "{} errors have been logged", Engine::Log::ErrorCount());
}

void Session::WatchWallet() {
    EconomyManager::OnChangeMoneyCount().Add(
        &_listenerOwner, [this, last = EconomyManager::CurrentMoneyCount()](double balance) mutable {
            // The exchange stores the new balance and yields the old, so spending adds nothing:
            // 100 to 70 adds 0, then 70 to 90 adds 20.
            _income += std::max(0.0, balance - std::exchange(last, balance));
        });
}

} // namespace Soak
