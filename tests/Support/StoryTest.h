#pragma once

#include "Engine/Prelude.h"
#include "Support/LogWatcher.h"
#include "Support/TempDirectory.h"
#include "drive/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace Engine;

/// The whole game, played through the driver over a save of its own.
class StoryTest : public testing::Test {
protected:
    StoryTest() { options.dataDirectory = saveDirectory.Path(); }

    /// Quits the game if it runs, and starts it with `options`. No frame has run yet when this returns.
    void Launch() {
        if (driver)
            driver->Quit();
        driver.emplace(options, reports);
        log.Watch();
    }

    /// Does the driver's commands, one a line, after a `Launch` if there has been none. One that fails
    /// throws.
    void Play(const std::string& commands) {
        if (!driver)
            Launch();
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);)
            driver->Execute(line);
    }

    App::Options options = App::DriverDefaults();
    TempDirectory saveDirectory;
    LogWatcher log;
    std::ostringstream reports;
    std::optional<Drive::Driver> driver;
};
