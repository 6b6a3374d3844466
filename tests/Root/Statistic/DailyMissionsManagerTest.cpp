/*
 * Starts the game with a prepared mission list and checks what DailyMissionsManager keeps,
 * replaces, pays and reports. StartWith writes the list and its day into ProgressManager before
 * StartOn, so both are in place when the game begins. After that, events sent through
 * StatisticHubManager move the missions on, and TryReceiveAwards turns a finished one into money
 * or a boost. The JSON constant is the base that other cases alter by one replacement each.
 */
#include "Root/Statistic/DailyMissionsManager.h"

#include "Root/Statistic/DailyMissionsJson.h"
#include "Root/Statistic/StatisticEventsHubController.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Support/ProgressionTest.h"
#include "Support/SdkSupport.h"

#include <set>

using namespace Root::Statistic;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

/// Three of ten cars fuelled, for 125.
const std::string FuelMission =
    R"([{"Type":1,"Reward":{"Value":{"IntValue":0,"FloatValue":0.0,"DoubleValue":125.0,"Type":2},"Type":0},)"
    R"("CurrentValue":{"IntValue":3,"FloatValue":0.0,"DoubleValue":0.0,"Type":0},)"
    R"("RequiredValue":{"IntValue":10,"FloatValue":0.0,"DoubleValue":0.0,"Type":0},)"
    R"("RewardReceived":false,"IsAwardReady":false}])";

// Changes the first match only, in a copy. If the text to replace is not found,
// std::string::replace throws std::out_of_range, so a mistyped pattern cannot pass as an unchanged
// mission.
std::string FuelMissionWith(std::string_view from, std::string_view to) {
    return std::string(FuelMission).replace(FuelMission.find(from), from.size(), to);
}

class DailyMissionsManagerTest : public ProgressionTest {
protected:
    static const DailyMissions& Missions() { return DailyMissionsManager::GetActiveMissions(); }

    /// The day is counted from the local date, so that the test holds in every time zone.
    void StartWith(const std::string& stored, int daysAgo = 0) {
        Restart();
        // Subtracting on sys_days carries over month and year ends: two days before the first of a
        // month is the last day but one of the month before.
        const std::chrono::year_month_day day{std::chrono::sys_days(Clock::LocalDate()) -
                                              std::chrono::days(daysAgo)};
        ProgressManager::SetString("x_daily_active_missions", stored);
        // Month and day are written without leading zeros, so 5 March ends in ".3.5".
        ProgressManager::SetString(
            "x_daily_mission_day",
            fmt::format("{}.{}.{}", int(day.year()), unsigned(day.month()), unsigned(day.day())));
        StartOn();
        Spawn<StatisticEventsHubController>();
    }
};

TEST_F(DailyMissionsManagerTest, ANewDayHasFiveDifferentMissionsThatARestartKeeps) {
    UseDiskSave();
    // The stored list is two days old, so the fuel mission has to give way to a new set.
    StartWith(FuelMission, 2);
    // A set drops duplicates, so a size of five means that no two missions are of the same kind.
    std::set<StatisticEventType> kinds;
    std::vector<std::string> rewards;
    for (const auto& mission : Missions()) {
        kinds.insert(mission->Type);
        rewards.push_back(mission->Reward.Value.ToString());
    }
    EXPECT_THAT(kinds, SizeIs(5));
    EXPECT_THAT(rewards, UnorderedElementsAre("120", "125", "125", "100", "100"));

    const std::string today = ToJson(Missions());
    // With another seed, missions drawn afresh would most likely differ, so equal JSON means they
    // were read back from the save.
    ++launch.seed;
    Restart();
    DailyMissionsManager::Initialize();
    EXPECT_EQ(ToJson(Missions()), today);
}

TEST_F(DailyMissionsManagerTest, AMissionBecomesReadyOnceAndPaysOnce) {
    StartWith(FuelMission);
    Support::StartSdk();
    Wait(30.1);
    // Half a minute of play must leave the stored text exactly as it was, which also holds the
    // constant to the format the game writes.
    ASSERT_EQ(ProgressManager::GetString("x_daily_active_missions"), FuelMission);
    std::vector<bool> ready;
    DailyMissionsManager::AwardReadyEvent().AddDetached([&](bool isReady) { ready.push_back(isReady); });
    DailyMission& mission = *Missions().at(0);

    // An event of another kind does not move this mission. It stays at 3 of 10, so the award is
    // refused.
    StatisticHubManager::PropagateEvent(StatisticEventType::WatchAd, 9);
    EXPECT_FALSE(DailyMissionsManager::TryReceiveAwards(mission));
    // Nine cars on top of three would make 12, but the count stops at the required 10. The ready
    // event comes once, at the seventh car, and not again for the last two.
    for (int car = 0; car < 9; ++car)
        StatisticHubManager::PropagateEvent(StatisticEventType::FuelCar, 1);
    EXPECT_EQ(mission.CurrentValue.IntValue, 10);
    EXPECT_TRUE(DailyMissionsManager::TryReceiveAwards(mission));
    EXPECT_FALSE(DailyMissionsManager::TryReceiveAwards(mission));
    // The reward of 125 on top of 100. A second payment would make it 350.
    EXPECT_EQ(Money(), 225);
    // True when the mission became ready and false once its award was taken. The refused second
    // attempt adds nothing.
    EXPECT_THAT(ready, ElementsAre(true, false));
    EXPECT_THAT(Metrics("CompleteDailyMission"), ElementsAre("FuelCar 10"));
    EXPECT_THAT(ProgressManager::GetString("x_daily_active_missions"),
                testing::HasSubstr(R"("RewardReceived":true)"));
}

TEST_F(DailyMissionsManagerTest, TheSpeedRewardIsAKartingBoost) {
    // Moves the reward from the double field to the float field and switches both type numbers, so
    // 120 is now an amount of boost and not of money.
    StartWith(FuelMissionWith(R"(0.0,"DoubleValue":125.0,"Type":2},"Type":0)",
                              R"(120.0,"DoubleValue":0.0,"Type":1},"Type":1)"));
    StatisticHubManager::PropagateEvent(StatisticEventType::FuelCar, 7);
    ASSERT_TRUE(DailyMissionsManager::TryReceiveAwards(*Missions().at(0)));
    using namespace Root::UnitsUpgrades;
    // The reward's 120 fills the last two fields, while the factor 1.3 does not come from the
    // stored mission.
    EXPECT_THAT(*EntitiesTempBoostManager::ActiveBoosts().at(0),
                testing::FieldsAre(TempBoostType::Speed, TempBoostBonus::Karting, 1.3f, 120, 120));
}

TEST_F(DailyMissionsManagerTest, StoredMissionsThatMakeNoSenseAreReplacedAndReported) {
    // From broken JSON to well-formed lists with impossible content. 4294967306 is 2^32 + 10,
    // which would pass as 10 if it were cut to 32 bits. 1.7e308 still fits a double, 1e999 does
    // not, and NaN is no JSON number at all.
    const std::string unreadable[] = {
        "[{",
        "{}",
        "[null]",
        FuelMissionWith(R"({"Type":1)", R"({"Type":10)"),
        FuelMissionWith(R"({"Type":1)", R"({"Type":3)"),
        FuelMissionWith(R"("RewardReceived":false,)", ""),
        FuelMissionWith(R"("Type":0},"Required)", R"("Type":2},"Required)"),
        FuelMissionWith(R"("IntValue":10)", R"("IntValue":0)"),
        FuelMissionWith(R"("IntValue":10)", R"("IntValue":4294967306)"),
        FuelMissionWith("125.0", "-125.0"),
        FuelMissionWith("125.0", "125.5"),
        FuelMissionWith("125.0", "1.7e308"),
        FuelMissionWith("125.0", "1e999"),
        FuelMissionWith("125.0", "NaN"),
        FuelMissionWith(R"("FloatValue":0.0,"DoubleValue":125.0,"Type":2},"Type":0})",
                        R"("FloatValue":1e30,"DoubleValue":0.0,"Type":1},"Type":1})"),
    };
    // Every text gets its own start, so one report is expected each time, and the text is printed
    // when a check fails.
    for (const std::string& stored : unreadable) {
        StartWith(stored);
        EXPECT_THAT(Missions(), SizeIs(5)) << stored;
        EXPECT_THAT(Metrics("DailyMissionError"), SizeIs(1)) << stored;
    }
    StartWith("");
    EXPECT_THAT(Missions(), SizeIs(5));
    EXPECT_THAT(Metrics("DailyMissionError"), IsEmpty());
}

TEST_F(DailyMissionsManagerTest, ValuesOfDifferentTypesDoNotMix) {
    // Comparing or adding an int, a float and a double in any mix is refused with an exception and
    // never converted silently.
    EXPECT_THROW((void)(MultiTypeValue(1) < MultiTypeValue(1.0)), InvalidOperationError);
    EXPECT_THROW(MultiTypeValue(1.f) + MultiTypeValue(1.0), InvalidOperationError);
    // The number is parsed from text, and the sum of 1500 is shortened to thousands.
    EXPECT_EQ((MultiTypeValue(MultiTypeValueType::Double, "999.5") + 500.5).ToString(), "1.5K");
}

} // namespace
