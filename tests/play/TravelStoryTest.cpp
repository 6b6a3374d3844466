/*
 * Travels between the two maps and checks that each keeps its own money and purchases and can be
 * played on after the arrival. TravelAbout does the journey, and each test gives it what to do
 * before leaving, ending with the map screen open. Holdings are counted at the tap on a map's tile
 * and compared when the player comes back to that map.
 */
#include "Root/Camera/CameraScheduler.h"
#include "Root/Character/Player.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "Support/MapStoryTest.h"
#include "drive/Holdings.h"

namespace {

using namespace testing;
using namespace Root::UnitsUpgrades;
using Drive::Holdings;
using Root::Camera::CameraScheduler;
using Root::Character::Player;
using Root::Progress::MapsManager;

class TravelStory : public MapStoryTest {
protected:
    TravelStory() {
        LaunchOn("second_map", 4, 60);
        Play("autopilot for 60");
    }

    /// Goes there and back and there again. `beforeLeaving` runs on each map, and leaves the map screen open.
    void TravelAbout(const std::function<void()>& beforeLeaving) {
        std::map<std::string, Holdings> left;
        // Three legs, starting on second_map. The first reaches a map that has not been left yet,
        // so there is nothing to compare. The second and third each return to one.
        for (const char* goal : {"inception", "second_map", "inception"}) {
            beforeLeaving();
            const std::string origin = CurrentMapId();
            left[origin] = LeaveFor(goal);
            ASSERT_TRUE(driver->WaitUntil([] { return IsOnMap(); }, 20));
            Play("wait 0.2");
            ASSERT_EQ(CurrentMapId(), goal);
            if (left.contains(goal))
                ExpectKept(left.at(goal));
            ExpectFreeToPlay();
        }
    }

    /// What was in the air at the last moment on each map that has been left.
    std::vector<double> leftFlying;

private:
    static bool IsOnMap() { return Scenes::ActiveName() == MapsManager::CurrentMap().SceneName(); }

    /// Gives what the player had in the frame of the tap on the map's tile.
    Holdings LeaveFor(const char* mapId) {
        Holdings holdings = Holdings::Count();
        leftFlying.push_back(holdings.flying);
        Play(fmt::format("press {}", mapId));
        // The piles may have changed during the tap, after which only they can still be counted.
        const double lying = Holdings::Count().lying;
        // exchange stores the new pile and gives back the old one. If 10 lay there before the tap
        // and 7 after it, 3 took off meanwhile and are added to those in flight. A pile that grew
        // adds nothing.
        holdings.flying += std::max(0.0, std::exchange(holdings.lying, lying) - lying);
        return holdings;
    }

    static void ExpectKept(const Holdings& before) {
        const Holdings now = Holdings::Count();
        EXPECT_NEAR(now.Money(), before.Money(), 1e-3);
        EXPECT_NEAR(now.lying, before.lying, 1e-3);
        // What was in flight at the leaving must have landed by now, while the total of the money
        // stays the same.
        EXPECT_EQ(now.flying, 0);
        EXPECT_EQ(now.invested, before.invested);
        EXPECT_EQ(now.purchases, before.purchases);
    }

    void ExpectFreeToPlay() {
        EXPECT_THAT(CameraScheduler::BlockReasons(), IsEmpty());
        Play("wait 3");
        EXPECT_TRUE(driver->WaitUntil([] { return CameraScheduler::Queue().empty(); }, 20));
        // The player is looked up here and not kept from before, since each map has its own scene.
        // A short walk proves that the controls work again.
        const Vec3 start = Scenes::FindFirst<Player>()->Position();
        Play("stick -1 0 0.5");
        EXPECT_GT(Distance(Scenes::FindFirst<Player>()->Position(), start), 0.5f);
    }
};

TEST_F(TravelStory, EachMapKeepsItsWalletPilesAndStructures) {
    TravelAbout([&] {
        PlayUntil([] { return Holdings::Count().lying > 0; });
        // Fails if PlayUntil came back without any money lying about, since the journey would then
        // not test the piles.
        ASSERT_GT(Holdings::Count().lying, 0);
        Play("wait 0.1\npress mapButton\nwait 0.5");
    });
}

TEST_F(TravelStory, APanelThatIsLeftOpenLetsGoOfTheCamera) {
    TravelAbout([&] {
        Play("press upgradesButton\nwait 0.5\npress mapButton\nwait 0.5");
        // The panel does hold the camera when the journey starts. ExpectFreeToPlay wants no reason
        // left after the arrival.
        EXPECT_THAT(CameraScheduler::BlockReasons(), Contains("upgrades-ui"));
    });
}

TEST_F(TravelStory, ABoostGoesAlongAndRunsOutOnTheOtherMap) {
    const auto speed = [] { return Scenes::FindFirst<Player>()->Stats().Speed; };
    const auto isDriving = [] {
        return Scenes::FindFirst<Player>()->GetObject().FindChild("Kart")->IsActive();
    };
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1.3f, 120, TempBoostBonus::Karting);
    TravelAbout([&] {
        Play("press mapButton\nwait 0.5");
        EXPECT_TRUE(isDriving());
    });
    // Read on the last map, with the boost still running. The wait that follows is as long as the
    // whole boost, so it outlasts what is left of it.
    const float boosted = speed();
    Play("wait 120");
    EXPECT_FALSE(isDriving());
    EXPECT_LT(speed(), boosted);
}

TEST_F(TravelStory, BanknotesInFlightLandInTheWalletOfTheirOwnMap) {
    TravelAbout([&] {
        PlayUntil([] { return Holdings::Count().flying > 0; });
        // These waits are much shorter than in the other tests, so that the notes are still in the
        // air at the tap.
        Play("wait 0.04\npress mapButton\nwait 0.1");
    });
    EXPECT_THAT(leftFlying, Each(Gt(0)));
}

} // namespace
