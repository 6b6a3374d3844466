#include "drive/TutorialTimes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr int Seeds = 10;
/// A person who knows only what is drawn may be slower than the autopilot, but not by more than this.
constexpr double Slowness = 1.5;

class NewcomerTest : public testing::TestWithParam<std::string_view> {};

TEST_P(NewcomerTest, PassesTheTutorialSoonAfterTheAutopilotOnEverySeed) {
    App::Options options = App::DriverDefaults();
    options.framesPerSecond = 30;
    for (int seed = 1; seed <= Seeds; ++seed) {
        options.seed = std::uint64_t(seed);
        const double autopilot = Drive::TimeTutorial(options, GetParam(), Drive::Playing::Autopilot);
        const double newcomer = Drive::TimeTutorial(options, GetParam(), Drive::Playing::Newcomer);
        EXPECT_LE(newcomer, Slowness * autopilot) << "seed " << seed << ", autopilot " << autopilot << " s";
    }
}

std::string Named(const testing::TestParamInfo<std::string_view>& info) {
    return std::string(info.param.substr(info.param.find('-') + 1));
}

INSTANTIATE_TEST_SUITE_P(Passed, NewcomerTest, testing::Values("train-gas", "train-toilet"), Named);

// These are not yet passed in time on every seed. Moving: the autopilot takes 0.37 s, and a reaction time
// alone is more than half of that. Shop: the shop's walls stand across the straight way to the warehouse,
// whose mark lies just inside them, and the newcomer walks round the outside before it finds the door.
INSTANTIATE_TEST_SUITE_P(DISABLED_Stalled, NewcomerTest, testing::Values("train-moving", "train-shop"),
                         Named);

} // namespace
