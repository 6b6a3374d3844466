#pragma once

#include "Engine/Canvas/Screen.h"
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
        _hasPlayed = false;
    }

    /// Does the driver's commands, one a line, after a `Launch` if there has been none. One that fails
    /// throws. The first commands after a launch begin with accepting the terms, if the game asks.
    void Play(const std::string& commands) {
        if (!driver)
            Launch();
        if (!std::exchange(_hasPlayed, true) && acceptsTerms)
            AcceptTerms();
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);)
            driver->Execute(line);
    }

    /// Cleared by a story that deals with the terms pop-up itself.
    bool acceptsTerms = true;
    App::Options options = App::DriverDefaults();
    TempDirectory saveDirectory;
    LogWatcher log;
    std::ostringstream reports;
    std::optional<Drive::Driver> driver;

private:
    void AcceptTerms() {
        const auto isAsked = [] { return Screen::FindPressPoint("OkButton").has_value(); };
        driver->Frame();
        driver->WaitUntil([&] { return isAsked() || Scenes::ActiveName() != "Boot"; }, 1);
        if (isAsked())
            driver->Execute("press OkButton");
    }

    bool _hasPlayed = false;
};
