/*
 * Plays the game until one counted event has happened, once for each kind of daily mission and
 * once for each achievement in the table. A case names a map, a level, a deed and starting money.
 * The test launches on that map, writes progress that falls just short, lets the game run briefly
 * and checks that nothing is complete yet. It then calls the deed through a member pointer,
 * passing the condition that the deed should bring about, and checks that condition again itself.
 * The progress is written after the launch, so it is the running game that must pick it up.
 */
#include "Engine/Canvas/Label.h"
#include "Engine/Navigation/Agents.h"
#include "Engine/Navigation/LaneAgent.h"
#include "Root/Ads/AdIslandController.h"
#include "Root/Character/EntityCarryController.h"
#include "Root/Common/ItemTypes.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasNozzleController.h"
#include "Root/GasProduction/GasPumpController.h"
#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/GasProduction/GasTankHelperController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Production/BrenloTrashController.h"
#include "Root/Production/TrashController.h"
#include "Root/Statistic/DailyMissionsJson.h"
#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/ToSdk/AchievementsUIController.h"
#include "Support/MapStoryTest.h"
#include "Tarvex/AchievementsInitializerController.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace {

using namespace testing;
using namespace Root::GasProduction;
using namespace Root::Statistic;
using Drive::Lot;
using Drive::TriggerOf;
using Drive::Walker;
using Tarvex::AchievementsInitializerController;
using TarvexSdk::Progress::ProgressManager;

/// What a player can do that is counted. Each deed goes on until it is told that it has been.
class Deeds : public MapStoryTest {
public:
    void Work(const Until& isDone) { PlayUntil(isDone); }

    // The condition goes unused here: the script runs once, start to finish, and the caller's own
    // check afterwards decides whether it counted.
    void BuyUpgrade(const Until&) { Play("press upgradesButton\nwait 0.5\npress upgradeButton"); }

    void WatchAd(const Until&) { Play("press upgradesButton\nwait 0.5\npress adsButton\nwait 20"); }

    void StandInTheBin(const Until& isDone) { StandIn<Root::Production::BrenloTrashController>(isDone); }

    // Plays on until the last object carried is a hot dog, then stands in the trash with it. The
    // carry list is tested for content first because back() on an empty list is undefined. One hot
    // dog is enough even for the large counts, as the save already holds all but one.
    void WasteHotDog(const Until& isDone) {
        const Lot lot = Lot::Survey().value();
        PlayUntil([&] {
            return lot.Hands().HaveCarryObjects() &&
                   lot.Hands().CarryObjects().back().Type == Root::ItemTypes::HotDog;
        });
        StandIn<Root::Production::TrashController>(isDone);
    }

    // Aims two units ahead of the nearest car under way, not at the car, so that the player ends
    // up in its path. With the player at (0, 0) and a car at (3, 0) facing +z, the aim is (3, 2)
    // and the push goes along about (0.83, 0.55). Pushes are short so that the aim follows the
    // car; with no car moving, the round does nothing.
    void RunAtCars(const Until& isDone) {
        Repeat(isDone, [](const Lot& lot, Walker& walker) {
            const Vec3 player = lot.Player().Position();
            if (const auto* car = Nearest(Filtered(Slot<Agents>().cars, &LaneAgent::IsUnderWay), player))
                walker.Push(Normalized(OnGround(car->Position() + car->GetObject().Forward() * 2.f - player)),
                            0.2);
        });
    }

    // Works in two stages told apart by what is in the hand: while it is empty, walk to the holder
    // of the tank helper's nozzle; after that, walk to the fuel trigger of a waiting car. The car
    // is looked up afresh in each round, so one that has left is not chased.
    void OfferTheTankersNozzleToACar(const Until& isDone) {
        Repeat(isDone, [](const Lot& lot, Walker& walker) {
            const auto task =
                FirstWhere(GasPumpManagementController::Instance().ActiveTasks(), [](auto& task) {
                    return task->GasPumpController->number == 1 && task->IsReachedTarget;
                });
            if (!lot.Hands().CurrentHandItem())
                walker.WalkInto(TriggerOf(*lot.First<GasTankHelperController>()->nozzleController->Holder()));
            else if (task)
                walker.WalkInto(TriggerOf(*task->CarController->FuelController()));
        });
    }

    void TakeSpeedBoost(const Until& isDone) {
        using namespace Root::Ads;
        // An island is recognised by what is switched off: its Money object being inactive is
        // taken to mean that it offers speed.
        const auto isSpeedy = [](const AdIslandController* island) {
            return !island->unlockObjects.at(int(AdIslandType::Money)).unlockObject->IsActive();
        };
        Repeat(isDone, [&](const Lot&, Walker& walker) {
            const auto* island = FirstWhere(Scenes::FindAll<AdIslandController>(), isSpeedy);
            if (island && walker.WalkUpTo(OnGround(island->Position()), 0.4f))
                walker.Stand(3);
            // Looks for both buttons in every round, wherever the player is, and presses only one
            // that has a press point on the screen.
            for (const char* button : {"freeButton", "watchButton"})
                if (Screen::FindPressPoint(button))
                    Play(fmt::format("press {}\nwait 15", button));
        });
    }
};

// One row of a story table. The subject is an event type for missions and an id for achievements.
// Rows are filled by position, so a row that needs money must also spell out its deed, even when
// that is the default Work.
template <class Subject>
struct Case {
    Subject subject;
    const char* mapId;
    int level;
    void (Deeds::*deed)(const Drive::Until&) = &Deeds::Work;
    double money = 0;
};

using MissionCase = Case<StatisticEventType>;

class MissionStory : public Deeds, public WithParamInterface<MissionCase> {
protected:
    /// The day's only mission, with next to nothing left to do.
    static void StoreMission(StatisticEventType kind) {
        const bool isMoney = kind == StatisticEventType::MoneyEarned;
        const auto mission = std::make_shared<DailyMission>();
        mission->Type = kind;
        mission->Reward.Value = 100.0;
        // Money is held as a floating value and the other kinds as whole counts, so both values of
        // a mission take the same form: 990.0 of 1000.0, or 1 of 2.
        mission->CurrentValue = isMoney ? MultiTypeValue(990.0) : MultiTypeValue(1);
        mission->RequiredValue = isMoney ? MultiTypeValue(1000.0) : MultiTypeValue(2);
        const auto today = Clock::LocalDate();
        ProgressManager::SetString("x_daily_active_missions", ToJson({mission}));
        // The day is stored with the mission, in plain numbers without leading zeros: the third
        // month is written 3, not 03.
        ProgressManager::SetString(
            "x_daily_mission_day",
            fmt::format("{}.{}.{}", int(today.year()), unsigned(today.month()), unsigned(today.day())));
    }
};

TEST_P(MissionStory, IsCountedByPlay) {
    const MissionCase& story = GetParam();
    LaunchOn(story.mapId, story.level, story.money);
    StoreMission(story.subject);
    Play("wait 3");
    // Guards the result: the stored mission must have been taken up, and must not be complete
    // already, or the deed would prove nothing.
    ASSERT_THAT(DailyMissionsManager::GetActiveMissions(), SizeIs(1));
    ASSERT_FALSE(DailyMissionsManager::HaveReadyAwards());

    (this->*story.deed)(DailyMissionsManager::HaveReadyAwards);
    // Needed although the deed was given the same condition, since the scripted deeds return
    // without looking at it.
    EXPECT_TRUE(DailyMissionsManager::HaveReadyAwards());
}

const MissionCase Missions[] = {
    {StatisticEventType::PlayerUpgrade, "inception", 3, &Deeds::BuyUpgrade, 500},
    {StatisticEventType::FuelCar, "inception", 2},
    {StatisticEventType::FuelGasTanker, "inception", 2},
    {StatisticEventType::MoneyEarned, "inception", 2},
    {StatisticEventType::CleanToilet, "inception", 3},
    {StatisticEventType::TakeSpeedUp, "inception", 3, &Deeds::TakeSpeedBoost},
    {StatisticEventType::OpenStructure, "second_map", 2},
    {StatisticEventType::ProductTableFill, "inception", 5},
    {StatisticEventType::MoveHotDog, "second_map", 3},
    {StatisticEventType::WatchAd, "inception", 3, &Deeds::WatchAd},
};

INSTANTIATE_TEST_SUITE_P(EachKind, MissionStory, ValuesIn(Missions),
                         [](const auto& info) { return std::string(NameOf(info.param.subject)); });

/// In the order of the game's table.
const Case<std::string_view> Achievements[] = {
    {"brenlo", "inception", 5, &Deeds::StandInTheBin},
    {"gas-train", "inception", 1, &Deeds::Work, 100},
    {"first-toilet", "inception", 2, &Deeds::Work, 200},
    {"first-worker", "second_map", 3, &Deeds::Work, 300},
    {"first-grill", "second_map", 2, &Deeds::Work, 300},
    {"open-shop", "inception", 4, &Deeds::Work, 700},
    {"knocking-1", "inception", 4, &Deeds::RunAtCars},
    {"knocking-40", "second_map", 5, &Deeds::RunAtCars},
    {"hot-dog-to-trash-1", "second_map", 3, &Deeds::WasteHotDog},
    {"hot-dog-to-trash-10", "second_map", 3, &Deeds::WasteHotDog},
    {"hot-dog-to-trash-20", "second_map", 3, &Deeds::WasteHotDog},
    {"hot-dog-to-trash-30", "second_map", 3, &Deeds::WasteHotDog},
    {"hot-dog-to-trash-50", "second_map", 3, &Deeds::WasteHotDog},
    {"hot-dog-to-trash-60", "second_map", 3, &Deeds::WasteHotDog},
    {"hot-dog-to-trash-100", "second_map", 3, &Deeds::WasteHotDog},
    {"first-1k", "inception", 2},
    {"first-10k", "second_map", 2},
    {"fuel-10", "inception", 2},
    {"fuel-50", "second_map", 2},
    {"wrong-hole", "inception", 2, &Deeds::OfferTheTankersNozzleToACar},
    {"upgrade-1", "inception", 3, &Deeds::BuyUpgrade, 500},
};

// The parameter is an index, not a row, because it picks the matching entries from both the game's
// table and the one above.
class AchievementStory : public Deeds, public WithParamInterface<std::size_t> {};

TEST_P(AchievementStory, IsEarnedAndShownWhenTheSaveIsOneShort) {
    const auto achievement = AchievementsInitializerController::Table().at(GetParam());
    // An achievement added to the game without a story here fails on the size, and one moved to
    // another place fails on the id below.
    ASSERT_EQ(AchievementsInitializerController::Table().size(), std::size(Achievements));
    const auto& story = Achievements[GetParam()];
    ASSERT_EQ(story.subject, achievement.Id);
    const std::string key = "x_achievement_" + achievement.Id;
    const auto isEarned = [&] { return ProgressManager::GetInt(key) >= achievement.NeededCount; };
    LaunchOn(story.mapId, story.level, story.money);
    // One event short: with a NeededCount of 40 the save starts at 39, and with 1 it starts at 0.
    ProgressManager::SetInt(key, achievement.NeededCount - 1);
    Play("wait 3");
    ASSERT_FALSE(isEarned());

    (this->*story.deed)(isEarned);
    // Stops the test here if nothing was earned, as there would be no toast to wait for.
    ASSERT_TRUE(isEarned());
    const auto name =
        TarvexSdk::Language::LanguageManager::GetTranslate("achievements." + achievement.Id + ".name");
    const Label& toast = *Root::ToSdk::AchievementsUIController::Instance().achievementName;
    // The toast may come later than the count, so its text is given up to 10 seconds to match the
    // translated name.
    EXPECT_TRUE(driver->WaitUntil([&] { return toast.GetText() == name; }, 10));
}

// The range leaves out its end, so the indices run from 0 to the last row.
INSTANTIATE_TEST_SUITE_P(Each, AchievementStory, Range(std::size_t(0), std::size(Achievements)),
                         [](const auto& info) {
                             std::string name(Achievements[info.param].subject);
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so fuel-10 becomes fuel_10.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
