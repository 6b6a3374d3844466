/*
 * Checks the text commands that drive the game, and what the report and marks commands tell about
 * it. Play runs lines of commands, and their answers collect in `reports` as one line of JSON
 * each, which the tests search or parse. Several tests set the same state up directly through game
 * objects and then compare it with what the command says.
 */
#include "Content/Templates/Parts.h"
#include "Engine/Input/Stick.h"
#include "Root/Character/Player.h"
#include "Root/GasProduction/GasNozzleController.h"
#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/GasProduction/GasTankHelperController.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "Support/StoryTest.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "drive/Goal.h"
#include "drive/Purchases.h"

#include <nlohmann/json.hpp>

namespace {

using TouchCommandsTest = StoryTest;

TEST_F(TouchCommandsTest, TheStickAndTheKeysWalkThePlayerAndButtonsArePressedByName) {
    Play("wait 3");
    const auto& player = *Scenes::FindFirst<Root::Character::Player>();
    const Vec3 start = player.Position();
    Play("stick 0.5 0 0.6");
    const float halfTilt = player.Position().x - start.x;
    EXPECT_GT(halfTilt, 0.5);
    Play("key A 0.6");
    // The key tilts fully and the stick did so by half, for the same 0.6 seconds. The key thus
    // goes twice as far back: from start + h to start - h.
    EXPECT_NEAR(player.Position().x, start.x - halfTilt, 0.25);
    EXPECT_EQ(Length(Scenes::FindFirst<Stick>()->Direction()), 0);

    Play("press compassButton");
    // A command that cannot be carried out throws instead of being passed over: a button that is
    // not there, an unknown key, a tap off the screen, a stick without its seconds.
    for (const char* command : {"press mapButton", "press nothing", "key Q 1", "tap 2 0", "stick 1 1"})
        EXPECT_THROW(Play(command), Drive::CommandError) << command;
}

// A slow device: the game takes a frame as 0.1 s at most, and the commands count the game's seconds.
TEST_F(TouchCommandsTest, AtFewerThanTenFramesASecondTheStickHoldsForTheGamesSeconds) {
    // A frame lasts 0.125 seconds here, of which the game counts 0.1.
    options.framesPerSecond = 8;
    Play("wait 3");
    const auto& player = *Scenes::FindFirst<Root::Character::Player>();
    const Vec3 start = player.Position();
    const double startTime = Clock::Time();
    Play("stick 0.5 0 1");
    // Half a tilt for one second of the game. That is ten frames of 0.1, and with the two for
    // landing and lifting the clock gains 1.2.
    EXPECT_NEAR(player.Position().x - start.x, 0.5 * player.Stats().Speed, 0.05);
    EXPECT_NEAR(Clock::Time() - startTime, 1.2, 0.01) << "a frame to land, one to lift";
}

TEST_F(TouchCommandsTest, CommandsSitOutTheLoadingScreensAlsoAsTheVeryFirstLine) {
    acceptsTerms = false;
    // The first command comes while the game is still loading, so it has to wait for the button by
    // itself.
    Play("press OkButton\nstick 0 1 0.5");
    Launch();
    Play("report");
    EXPECT_THAT(reports.str(), testing::HasSubstr(R"("level":1,"stars":0,"money":100.0)"));
    Launch();
    Play("press settingsButton");
    // The open pop-up keeps the button from being pressed a second time.
    EXPECT_THROW(Play("press settingsButton"), Drive::CommandError);
}

// The tanker's stand opens with the tank, and is told in the very frame that it appears.
TEST_F(TouchCommandsTest, MarksAreToldAlsoInTheFrameThatBuysThem) {
    // No wait stands between the two commands, as another frame would hide a mark that is told too
    // late.
    Play("autopilot until gas-tank-1\nmarks");
    EXPECT_THAT(reports.str(), testing::HasSubstr(R"("name":"tanker")"));
}

TEST_F(TouchCommandsTest, MarksAreToldWithWhatIsDrawnAndTheTriggerApartInOutlinesThatTurnLeft) {
    Drive::WriteBoughtSave(options.dataDirectory, "inception", 2);
    Play("wait 3\nmarks");
    const auto marks = nlohmann::json::parse(reports.str());
    EXPECT_EQ(marks["playerRadius"], 0.35);
    std::set<std::string> kinds;
    for (const auto& mark : marks["marks"]) {
        kinds.insert(mark["kind"]);
        SCOPED_TRACE(mark.dump());
        for (const auto& outline : {mark["drawn"], mark["trigger"]}) {
            ASSERT_GE(outline.size(), 3u);
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const auto& a = outline[i];
                const auto& b = outline[(i + 1) % outline.size()];
                const auto& c = outline[(i + 2) % outline.size()];
                // The cross product of two edges that follow each other is positive for a left
                // turn. For the corners (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 0 = 1. Three corners
                // in a line give 0 and fail, so an outline may hold no needless points. The modulo
                // carries the check round the closing corner.
                const double cross = (double(b[0]) - double(a[0])) * (double(c[1]) - double(b[1])) -
                                     (double(b[1]) - double(a[1])) * (double(c[0]) - double(b[0]));
                EXPECT_GT(cross, 0);
            }
        }
        EXPECT_NE(mark["drawn"], mark["trigger"]);
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({"buy", "holder"}));
}

TEST_F(TouchCommandsTest, TheReportGivesTheGoalAsShownWithThePointItsArrowTurnsTo) {
    options.language = "Deu";
    Play("wait 4\nreport");
    EXPECT_THAT(reports.str(), testing::HasSubstr(R"("goal":null)")) << "before the first step";

    Play("stick 0 1 1");
    const std::optional<Drive::ShownGoal> goal = Drive::FindShownGoal();
    ASSERT_TRUE(goal);
    const std::optional<std::string> words =
        TarvexSdk::Language::LanguageManager::GetTranslate("goals.trains.gas.build-pump");
    ASSERT_TRUE(words);
    EXPECT_EQ(goal->text, *words);
    const auto* buyPoint = Scenes::FindFirst<Root::StructureUpgrades::BuyPointController>();
    ASSERT_TRUE(buyPoint);
    EXPECT_EQ(buyPoint->ProductionStructureId(), "pump-1");
    // The arrow must turn to the very place where the pump is bought, not just near it.
    EXPECT_LT(Distance(goal->target, buyPoint->Position()), 0.01f);
    Play("report");
    EXPECT_THAT(reports.str(), testing::HasSubstr(fmt::format(R"("goal":{{"text":"{}","target":[)", *words)));
}

TEST_F(TouchCommandsTest, TheReportTellsWhatThePlayerCarries) {
    Drive::WriteBoughtSave(options.dataDirectory, "inception", 2);
    Play("wait 3\nreport");
    auto& hands = Scenes::FindFirst<Root::Character::Player>()->CarryController();
    auto& holder =
        *Scenes::FindFirst<Root::GasProduction::GasTankHelperController>()->nozzleController->Holder();
    // The same call takes the nozzle when the hands are free of it and gives it back when they
    // hold it, hence the second call below.
    holder.TakeOrReleaseGasNozzle(hands, true);
    Play("report");
    holder.TakeOrReleaseGasNozzle(hands, true);
    for (int i = 0; i < 2; ++i)
        hands.Add("product", Content::Templates::Item("Box", nullptr, Vec3(0.3f)).Copy(hands.Position()),
                  true);
    Play("report");

    std::vector<nlohmann::json> told;
    // Three reports were asked for, so there are three lines: empty hands, the nozzle, and two
    // boxes, which are counted under one name as "product": 2.
    std::istringstream lines(reports.str());
    for (std::string line; std::getline(lines, line);)
        told.push_back(nlohmann::json::parse(line)["hands"]);
    EXPECT_EQ(told, (std::vector<nlohmann::json>{
                        {{"items", nlohmann::json::object()}, {"nozzle", nullptr}},
                        {{"items", nlohmann::json::object()}, {"nozzle", "Global"}},
                        {{"items", {{"product", 2}}}, {"nozzle", nullptr}},
                    }));
}

TEST_F(TouchCommandsTest, AGoalWithoutWordsIsShownOnlyByItsArrow) {
    // As the empty station tank's goal: no words at the top, and no arrow while its place is on the screen.
    Play("wait 4\nstick 0 1 1");
    auto* player = Scenes::FindFirst<Root::Character::Player>();
    ASSERT_TRUE(player);
    // The place starts where the player stands, which is surely on the screen.
    SceneObject& place = player->GetObject().Parent()->AddChild("Place", player->Position());
    auto& goals = Root::UI::SceneUI::TargetDirectionUIController::Instance();
    goals.SetTarget(place, "probe", "", 1000);
    Play("wait 0.1");
    EXPECT_FALSE(Drive::FindShownGoal()) << "its place on the screen";

    // Eighty units away it is off the screen, so the arrow appears. The goal then counts as shown,
    // though its text is empty.
    place.SetPosition(player->Position() + Engine::Vec3(0, 0, 80));
    Play("wait 0.1");
    const std::optional<Drive::ShownGoal> goal = Drive::FindShownGoal();
    ASSERT_TRUE(goal) << "its place off the screen";
    EXPECT_EQ(goal->text, "");
    goals.ClearTarget("probe");
}

} // namespace
