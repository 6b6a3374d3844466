#include "drive/Newcomer.h"

#include "drive/TutorialTimes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr int Seeds = 10;
/// A person who knows only what is drawn may be slower than the autopilot, but not by more than this.
constexpr double Slowness = 1.5;

/// What a newcomer may take: half as long again as the autopilot, and one reaction more, to the first thing
/// that it is shown, which the autopilot knows before it is shown. Without that one, the movement tutorial,
/// which is passed in a third of a second of walking, would be out of reach of any person.
double Allowed(double autopilotSeconds) {
    return Slowness * autopilotSeconds + Drive::Newcomer::LongestReaction;
}

class NewcomerTest : public testing::TestWithParam<std::string_view> {};

TEST_P(NewcomerTest, PassesTheTutorialSoonAfterTheAutopilotOnEverySeed) {
    App::Options options = App::DriverDefaults();
    options.framesPerSecond = 30;
    for (int seed = 1; seed <= Seeds; ++seed) {
        options.seed = std::uint64_t(seed);
        const double autopilot = Drive::TimeTutorial(options, GetParam(), Drive::Playing::Autopilot);
        const double newcomer = Drive::TimeTutorial(options, GetParam(), Drive::Playing::Newcomer);
        EXPECT_LE(newcomer, Allowed(autopilot)) << "seed " << seed << ", autopilot " << autopilot << " s";
    }
}

std::string Named(const testing::TestParamInfo<std::string_view>& info) {
    return std::string(info.param.substr(info.param.find('-') + 1));
}

INSTANTIATE_TEST_SUITE_P(Tutorials, NewcomerTest, testing::ValuesIn(Drive::Tutorials), Named);

} // namespace
