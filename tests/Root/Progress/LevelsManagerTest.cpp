/*
 * Tests how buying structures, earning stars and gaining levels drive each other: a purchase
 * brings stars, stars raise the level, and purchases and levels open further structures. One group
 * buys its way through the maps and compares offers, events and totals. The other writes saved
 * values first and then starts a map, because the stored progress is read and repaired at that
 * point.
 */
#include "Root/Progress/LevelsManager.h"

#include "Root/Progress/StarsManager.h"
#include "Support/ProgressionTest.h"

using namespace Root::Progress;
using Root::Camera::CameraScheduler;
using Root::StructureUpgrades::ProductionStructuresManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class LevelsManagerTest : public ProgressionTest {
protected:
    /// The structure levels of the current map that can be bought now.
    static std::vector<std::string> OnOffer() {
        std::vector<std::string> offers;
        for (const auto& structure : Map().Structures())
            for (int level = structure.CurrentLevel + 1; level <= structure.CurrentMaxLevel; ++level)
                offers.push_back(fmt::format("{} {}", structure.Id, level));
        return offers;
    }

    static int Stars() { return StarsManager::GetStarsCountByMap(Map().Id()); }

    /// Buys the whole map, with a restart after each purchase that must change nothing.
    void BuyAllWithRestarts(const char* mapId) {
        Restart();
        StartOn(mapId);
        // Ends when nothing is left to buy on the map.
        while (Drive::BuyNext(Map())) {
            // Holds copies, so it stays valid while the restart tears down the maps it was read
            // from.
            const auto before = std::tuple(OnOffer(), Stars(), LevelsManager::GetCurrentLevel());
            Restart();
            StartOn(mapId);
            // A failure here leaves just this helper; the test that called it goes on to its own
            // checks.
            ASSERT_EQ(std::tuple(OnOffer(), Stars(), LevelsManager::GetCurrentLevel()), before);
        }
    }
};

TEST_F(LevelsManagerTest, TheTablesHaveTheirSizes) {
    std::vector<std::array<std::size_t, 5>> sizes;
    for (BaseMap* map : MapsManager::AllMaps()) {
        // The new row starts with zeros, which the counting below relies on. The names refer into
        // the row itself, so the vector must not grow before the row is finished.
        auto& [levels, steps, links, structures, rows] = sizes.emplace_back();
        levels = map->Levels().size();
        structures = map->Structures().size();
        for (const UpgradeLevel& level : map->Levels())
            for (const LevelStep& step : level.Steps) {
                ++steps;
                links += step.LinkedStructures.size();
            }
        for (const auto& structure : map->Structures())
            rows += structure.Levels.size();
    }
    // Each row reads levels, steps, links, structures, structure levels. The first map has more
    // links than steps, 41 to 37, so some of its steps open several structures.
    EXPECT_THAT(sizes, ElementsAre(ElementsAre(8, 37, 41, 37, 45), ElementsAre(9, 40, 43, 36, 45)));
}

TEST_F(LevelsManagerTest, BothMapsCanBeBoughtAndARestartAtAnyPointOffersTheSame) {
    // Without a save on disk the purchases would not be there after the restarts.
    UseDiskSave();
    BuyAllWithRestarts(FirstMapId);
    // The last of the first map's eight levels; reaching it also unlocks the second map, which is
    // bought next from the same save.
    EXPECT_EQ(LevelsManager::GetCurrentLevel(), 8);
    EXPECT_EQ(Stars(), 99);
    EXPECT_TRUE(MapsManager::FindMap(SecondMapId)->IsUnlocked);

    BuyAllWithRestarts(SecondMapId);
    EXPECT_EQ(LevelsManager::GetCurrentLevel(), 9);
    EXPECT_EQ(Stars(), 120);
    EXPECT_THAT(OnOffer(), ElementsAre());
}

TEST_F(LevelsManagerTest, StepsWaitForWhatTheyRequire) {
    StartOn();
    EXPECT_THAT(OnOffer(), ElementsAre("train-moving 1"));
    BuyUpTo("pump-1");
    EXPECT_THAT(OnOffer(), ElementsAre("train-gas 1", "gas-tank-1 1"));
    // Of the two structures just opened, the camera has the one listed last at the end of its
    // queue.
    EXPECT_EQ(CameraScheduler::Queue().back().Transform->Name(), "gas-tank-1");
    BuyUpTo("gas-tank-1");
    EXPECT_THAT(OnOffer(), ElementsAre("train-gas 1"));
    BuyUpTo("pump-2");
    // This one reached level 1 although the test does not ask for it by name.
    EXPECT_EQ(Structure("feature-daily-mission").CurrentLevel, 1);
    EXPECT_EQ(Money(), 100);
}

TEST_F(LevelsManagerTest, APurchaseIsAnnouncedBeforeWhatItOpensAndTheLevelLast) {
    StartOn();
    // Bought before the handlers are attached, so that the list holds just the one purchase still
    // needed for level 2.
    BuyUpTo("pump-2");
    std::vector<std::string> heard;
    ProductionStructuresManager::ChangeStructureLevelEvent().AddDetached(
        [&](auto& bought) { heard.push_back("bought " + bought.Id); });
    ProductionStructuresManager::ChangeStructureMaxLevel().AddDetached(
        [&](auto& opened) { heard.push_back("opened " + opened.Id); });
    LevelsManager::LevelUpEvent().AddDetached(
        [&](int level) { heard.push_back(fmt::format("level {}", level)); });
    BuyUpToLevel(2);
    EXPECT_THAT(heard, ElementsAre("bought gas-tank-1", "opened toilet-area", "level 2"));
    EXPECT_THAT(Metrics("level_up_inception_2"), ElementsAre("LevelUp 2"));
    // Levels are indexed from zero, so index 1 is level 2.
    EXPECT_EQ(LevelsManager::GetLevelReward(Map().Levels()[1]), 50);
}

TEST_F(LevelsManagerTest, SeveralLevelsAtOnceAreOneLevelUpAndOpenTheSecondMapOnce) {
    StartOn();
    std::vector<std::string> heard;
    LevelsManager::LevelUpEvent().AddDetached([&](int level) { heard.push_back(std::to_string(level)); });
    MapsManager::OpenMapEvent().AddDetached([&](const std::string& id) { heard.push_back(id); });
    // 99 stars are what the whole first map yields, so the level goes straight to 8 without a
    // purchase.
    StarsManager::AddStars(99, FirstMapId);
    LevelsManager::UpdateCurrentLevel(Map());
    // Repeats the level-up for the map by hand; the second map is already open and must not be
    // announced again.
    MapsManager::OnLevelUpEvent(8);
    // One level-up with the final level, not one for each level passed, and the map is heard
    // before it.
    EXPECT_THAT(heard, ElementsAre(SecondMapId, "8"));
    EXPECT_EQ(Structure("shop-area").CurrentMaxLevel, 1);
}

TEST_F(LevelsManagerTest, ALevelThatIsNotOnOfferIsRefused) {
    StartOn();
    const auto refusal = [](const char* message) {
        return ThrowsMessage<InvalidOperationError>(HasSubstr(message));
    };
    // Two limits apply. Level 2 exceeds what the table has for this structure, while level 1 is in
    // the table but not opened yet, as a new game offers only train-moving.
    EXPECT_THAT([] { ProductionStructuresManager::ChangeLevel("pump-1", 2, Map()); },
                refusal("Structure <pump-1> new level <2> more than max level <1>"));
    EXPECT_THAT([] { ProductionStructuresManager::ChangeLevel("pump-1", 1, Map()); },
                refusal("Structure <pump-1> new level <1> more than current max level <0>"));
    EXPECT_THAT([] { Structure("grill-1"); }, refusal("Structure <grill-1> not found in map <inception>"));
    EXPECT_EQ(Structure("pump-1").CurrentLevel, 0);
}

TEST_F(LevelsManagerTest, OldKeysServeOnlyTheFirstMapAndMissingStarsAreGranted) {
    // The keys without a map name are the old form. They have to be in place before the map
    // starts, which is when they are read.
    ProgressManager::SetInt("x_stars_count", 3);
    ProgressManager::SetInt("x_structure_pump-1_level", 1);
    ProgressManager::SetInt("x_structure_pump-1_stars", 3);
    ProgressManager::SetInt("x_structure_gas-tank-1_level", 3);
    // Both forms exist for this structure, and the one with the map name wins: level 1, not 3.
    ProgressManager::SetInt("x_structure_inception-gas-tank-1_level", 1);
    ProgressManager::SetDouble("x_structure_paid_pump-2", 40);
    StartOn();
    EXPECT_EQ(Structure("pump-1").CurrentLevel, 1);
    EXPECT_EQ(Structure("gas-tank-1").CurrentLevel, 1);
    EXPECT_EQ(Structure("pump-2").AlreadyPaid, 40);
    // Three stars were stored. The gas tank was bought but has no record of its stars, so its
    // three are added.
    EXPECT_EQ(Stars(), 6);
    EXPECT_EQ(StarsManager::GetStarsCountByMap(SecondMapId), 0);
}

TEST_F(LevelsManagerTest, StoredNonsenseReadsAsSomethingSound) {
    ProgressManager::SetInt("x_stars_count_inception", INT_MIN);
    ProgressManager::SetInt("x_structure_inception-pump-1_level", -4);
    ProgressManager::SetInt("x_structure_inception-pump-2_stars", INT_MIN);
    ProgressManager::SetInt("x_structure_inception-shop-cashier_level", 5);
    ProgressManager::SetString("x_structure_paid_inception-pump-1", "NaN");
    StartOn();
    EXPECT_EQ(Structure("pump-1").CurrentLevel, 0);
    EXPECT_EQ(Structure("pump-1").AlreadyPaid, 0);
    // A level above the table is cut to the highest one there is, 2 for the cashier; the negative
    // level of the pump becomes 0.
    EXPECT_EQ(Structure("shop-cashier").CurrentLevel, 2);
    // The unusable star count is replaced by what the cashier's two levels are worth.
    EXPECT_EQ(Stars(), 6);
}

TEST_F(LevelsManagerTest, AStarCountThatContradictsWhatWasBoughtIsRebuiltFromIt) {
    // Restarts with the cashier bought up to level 2, which is worth six stars, and returns the
    // map's star count after loading. The values are written between restart and start so that the
    // load sees them.
    const auto startWith = [&](int stars, int cashierStars) {
        Restart();
        ProgressManager::SetInt("x_structure_inception-shop-cashier_level", 2);
        ProgressManager::SetInt("x_structure_inception-shop-cashier_stars", cashierStars);
        ProgressManager::SetInt("x_stars_count_inception", stars);
        StartOn();
        return Stars();
    };
    EXPECT_EQ(startWith(6, 6), 6);
    // A count below what was bought is raised to it.
    EXPECT_EQ(startWith(0, 6), 6);
    // An absurd record for one structure does not inflate the sum.
    EXPECT_EQ(startWith(3, INT_MAX), 6);
    int reachable = 0;
    for (const auto& structure : Map().Structures())
        for (const auto& row : structure.Levels)
            reachable += row.StarsCount;
    // A count that is too high is held to the sum over all rows of the map, and the corrected
    // number is also written back.
    EXPECT_EQ(startWith(INT_MAX, 6), reachable);
    EXPECT_EQ(ProgressManager::GetInt("x_stars_count_inception"), reachable);
}

} // namespace
