/*
 * Starts, restarts and steps the engine for tests, always at a fixed virtual date.
 */
#include "Support/EngineTest.h"

EngineTest::EngineTest() {
    launch.virtualStart = ParseUtc("2027-01-15T12:00:00Z");
    Restart();
}

void EngineTest::Restart() {
    if (runtime)
        runtime->Quit();
    runtime.emplace(launch);
    Services() = services.ForEngine();
    log.Watch();
}

void EngineTest::UseDiskSave() {
    // Ends the old engine before its save directory can be replaced.
    runtime.reset();
    launch.dataDirectory = saveDirectory.emplace().Path();
    Restart();
}

void EngineTest::Frame(int count) {
    while (count-- > 0)
        runtime->Frame(frameSeconds);
}

void EngineTest::Wait(double seconds) {
    // Rounds to whole frames: 0.5 s is 30 frames at 60 a second.
    Frame(int(std::lround(seconds / frameSeconds)));
}

bool EngineTest::Eventually(const std::function<bool()>& condition, double limitSeconds) {
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= limitSeconds)
            return false;
        Frame();
    }
    return true;
}
