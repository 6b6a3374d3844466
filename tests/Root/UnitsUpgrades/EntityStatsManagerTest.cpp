/*
 * Follows upgrades, stored levels, timed boosts and hiring through to the stats of players and
 * workers. The stats come back as references that stay current, so a test takes one first, changes
 * the game and reads the new value from it. Boosts need game time to pass before they run out.
 */
#include "Root/UnitsUpgrades/EntityStatsManager.h"

#include "Root/UnitsUpgrades/TempBoostCheckerController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Root/UnitsUpgrades/UpgradablePlayer.h"
#include "Support/ProgressionTest.h"

using namespace Root::UnitsUpgrades;

namespace {

class EntityStatsManagerTest : public ProgressionTest {
protected:
    static UpgradablePlayer& Upgrades() {
        return UnitsUpgradesManager::GetPlayerUpgrade(UnitsUpgradesManager::FirstMapPlayerId);
    }
    static PlayerStats& Stats() { return EntityStatsManager::GetPlayerStats(Upgrades().Id, FirstMapId); }
};

TEST_F(EntityStatsManagerTest, AnUpgradeIsPaidStoredAndAppliedToItsOwnPlayerOnly) {
    UseDiskSave();
    StartOn();
    SetMoney(150);
    const PlayerStats& stats = Stats();
    const PlayerStats& other = EntityStatsManager::GetPlayerStats("second-map-player", SecondMapId);
    // The balance of 150 pays for one upgrade and leaves 50; the second try is refused and must
    // leave both the stats and the balance alone.
    EXPECT_TRUE(Upgrades().SpeedUpgrade.TryUpgrade(false));
    EXPECT_FALSE(Upgrades().SpeedUpgrade.TryUpgrade(false));
    EXPECT_EQ(stats.Speed, 3.2f);
    EXPECT_EQ(other.Speed, 3);
    EXPECT_EQ(AchievementCount("upgrade-1"), 1);

    Frame();
    // With the runtime already gone, Restart makes no call to Quit, so the upgrade and the payment
    // must have been stored before this. The references taken above belong to the old engine,
    // hence the fresh Stats() below.
    runtime.reset();
    Restart();
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Stats().Speed, 3.2f);
}

TEST_F(EntityStatsManagerTest, StoredLevelsStayInsideTheTable) {
    // One level lies above the table and one below it. They are read as the top row, with a
    // capacity of 8 and no further upgrade, and as level 0.
    ProgressManager::SetInt("x_stats_second-map-player_capacity", 9);
    ProgressManager::SetInt("x_stats_second-map-player_speed", -1);
    UpgradablePlayer& player = UnitsUpgradesManager::GetPlayerUpgrade("second-map-player");
    EXPECT_EQ(player.CapacityUpgrade.GetCurrentValue(), 8);
    EXPECT_FALSE(player.CapacityUpgrade.TryUpgrade(true));
    EXPECT_EQ(player.SpeedUpgrade.CurrentLevel(), 0);
}

TEST_F(EntityStatsManagerTest, BoostsRaiseStatsUntilTheyRunOut) {
    StartOn();
    Upgrades().CapacityUpgrade.TryUpgrade(true);
    Upgrades().CapacityUpgrade.TryUpgrade(true);
    const PlayerStats& stats = Stats();
    Spawn<TempBoostCheckerController>();
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1.3f, 3, TempBoostBonus::Karting);
    EntitiesTempBoostManager::AddBoost(TempBoostType::Capacity, 1.5f, 3);
    EntitiesTempBoostManager::AddBoost(TempBoostType::Income, 2, 3);
    EXPECT_EQ(stats.Capacity, 13);
    EXPECT_EQ(stats.IncomeMultiplier, 1);

    Wait(2);
    // A second boost of the same type adds its time to the first: 3 + 3 = 6 s. At 5.9 s speed is
    // still raised, while capacity fell back at 3 s; at 6.1 s speed is 3 again. The bonus is now
    // that of this call, which names none.
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 9, 3);
    Wait(3.9);
    EXPECT_FLOAT_EQ(stats.Speed, 5.6f);
    EXPECT_EQ(stats.Capacity, 6);
    EXPECT_EQ(EntitiesTempBoostManager::ActiveBoosts().at(0)->Bonus, std::nullopt);
    Wait(0.2);
    EXPECT_EQ(stats.Speed, 3);
}

TEST_F(EntityStatsManagerTest, AWorkerGetsTheRowOfItsPostOnceHired) {
    StartOn();
    const WorkersStats& stats = EntityStatsManager::GetWorkerStats("toilet-worker-1", FirstMapId);
    EXPECT_THROW(EntityStatsManager::GetWorkerStats("cafe-worker-1", FirstMapId), InvalidOperationError);
    EXPECT_EQ(stats.Speed, 0);
    BuyUpTo("toilet-worker-1");
    // The row is filled in on hiring, through the reference taken beforehand.
    EXPECT_EQ(stats.Speed, 1.5f);
    EntitiesTempBoostManager::AddBoost(TempBoostType::EmployeeSpeed, 2, 3);
    EntitiesTempBoostManager::AddBoost(TempBoostType::EmployeeCapacity, 1.9f, 3);
    EXPECT_EQ(stats.Speed, 3);
    EXPECT_EQ(stats.Capacity, 3);
}

} // namespace
