#pragma once

#include "drive/Autopilot/Errand.h"
#include "drive/Autopilot/Goal.h"

namespace Drive {

/// Plays the game. It reads the world to decide, and acts through touches alone: again and again it takes
/// the errand that brings the most for the time, and sees it through.
class Autopilot {
public:
    Autopilot(Driver& driver, Goal goal) : _driver(driver), _finger(driver), _goal(std::move(goal)) {}

    /// Until the goal is met. Throws `CommandError` when the game has stopped moving on.
    void Play();

private:
    /// What is remembered of a station that has something to do.
    struct Memory {
        double offeredSince = 0;
        /// After an errand there has failed, it is left alone for a while.
        double shunnedUntil = 0;
    };

    bool IsGoalMet() const;
    void TakeTurn();
    bool TryMenus();
    std::optional<Errand> ChooseErrand();
    void Run(const Errand& errand);
    Until EndOf(const Errand& errand) const;
    void LeaveAdOffer(const Component& point);
    void Idle();
    /// A walker that leaves off after that long, when it is told to, and whenever the autopilot has to.
    Walker WalkerFor(double seconds, Until until);
    /// By a pop-up, or by an ad on offer under the player. It looks only now and then.
    bool IsInterrupted();

    /// Into the log, for whoever has to find out why a run went as it did.
    void Note(std::string_view text) const;
    void CheckProgress();

    Driver& _driver;
    Finger _finger;
    Goal _goal;
    std::optional<Lot> _lot;
    /// By the station's serial.
    std::map<std::uint64_t, Memory> _memories;
    std::string _lastErrand = "none";
    double _nextLookAround = 0;
    double _nextUseOfMenus = 0;
    int _progress = -1;
    double _lastProgressTime = 0;
};

} // namespace Drive
