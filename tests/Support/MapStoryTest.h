#pragma once

#include "Root/Progress/MapsManager.h"
#include "Support/StoryTest.h"
#include "drive/Autopilot/Autopilot.h"
#include "drive/Purchases.h"

/// A story that begins on a map. The autopilot plays until something has happened, and what it would never
/// do is walked by hand.
class MapStoryTest : public StoryTest {
public:
    using Until = Drive::Until;

    /// No frame has run yet when this returns, so more can be put into the save.
    void LaunchOn(std::string_view mapId, int level, double money) {
        Drive::WriteBoughtSave(options.dataDirectory, mapId, level, money);
        options.framesPerSecond = 30;
        Launch();
    }

    static std::string CurrentMapId() { return Root::Progress::MapsManager::CurrentMap().Id(); }

    /// Gives up after half an hour of the game.
    void PlayUntil(const Until& isDone) {
        const auto mustStop = [&, end = driver->Elapsed() + 30 * 60] {
            return isDone() || driver->Elapsed() > end;
        };
        Drive::Autopilot(*driver, {mustStop, CurrentMapId}).Play();
    }

    /// Takes a step again and again, for ten minutes of the game at most.
    void Repeat(const Until& isDone, const std::function<void(const Drive::Lot&, Drive::Walker&)>& step) {
        const auto mustStop = [&, end = driver->Elapsed() + 10 * 60] {
            return isDone() || driver->Elapsed() > end;
        };
        const Drive::Lot lot = Drive::Lot::Survey().value();
        Drive::Finger finger(*driver);
        Drive::Walker walker(*driver, finger, lot, mustStop);
        for (; !mustStop(); driver->Frame())
            step(lot, walker);
    }

    template <class Station>
    void StandIn(const Until& isDone) {
        Repeat(isDone, [](const Drive::Lot& lot, Drive::Walker& walker) {
            if (walker.WalkInto(Drive::TriggerOf(*Ref(lot.First<Station>()))))
                walker.Stand(5);
        });
    }
};
