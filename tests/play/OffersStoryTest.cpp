/*
 * Checks that an offer made for an ad pays what it promised, once, and only when the ad is watched
 * to its end. A table describes how to bring up each offer, what to press and how to measure the
 * gain, and it is combined with four fates of the first ad, so that one test body runs for each
 * pair. After a missed ad the supply is restored in the running game, and the same offer must
 * still pay in full. Two separate tests cover the free boost and the time before offers begin.
 */
#include "Desktop/DemoAdMediation.h"
#include "Engine/Canvas/Screen.h"
#include "Engine/Core/Launch.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Navigation/WalkMesh.h"
#include "Platform/Services.h"
#include "Root/Ads/AdIslandController.h"
#include "Root/Character/Player.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "Root/UI/LevelUpUIController.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Support/StoryTest.h"
#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Ads/MediationAdsService.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "drive/Finger.h"
#include "drive/Purchases.h"

namespace {

using namespace testing;
using Root::Ads::AdIslandController;
using Root::Ads::AdIslandType;
using Root::Character::Player;
using Root::Economy::EconomyManager;
using Root::Progress::MapsManager;
using Root::StructureUpgrades::BuyPointController;
using Root::UnitsUpgrades::EntitiesTempBoostManager;
using TarvexSdk::Progress::ProgressManager;

/// A station that earns nothing by itself, and a player with an empty wallet who looks for offers.
class OffersStoryTest : public StoryTest {
public:
    // The save and the options must be in place before Play, since the game is to start with them.
    // The wallet is empty, so money found later is what an offer has paid.
    void Begin(std::string_view mapId, int level) {
        Drive::WriteBoughtSave(options.dataDirectory, mapId, level, 0);
        options.framesPerSecond = 20;
        Play("wait 1");
    }

    void WalkTo(Vec3 goal) {
        Drive::Finger finger(*driver);
        // The condition also steers: whenever it is evaluated, it points the stick at the goal
        // again. With the goal 3 along x and 4 along z away, the stick gets (0.6, 0.8) and the
        // distance is 5. Height is left out, so a goal above or below the player can still be
        // reached.
        const auto isThere = [&] {
            const Vec3 way = goal - Scenes::FindFirst<Player>()->Position();
            finger.PushStick(normalize(Vec2(way.x, way.z)));
            return Length(Flat(way)) < 0.3f;
        };
        EXPECT_TRUE(driver->WaitUntil(isThere, 10));
    }

    template <AdIslandType Type>
    static AdIslandController* FindIsland() {
        // The values of AdIslandType serve as indices into unlockObjects, and the active one tells
        // what the island offers. The result is null while no such island is there.
        return FirstWhere(Scenes::FindAll<AdIslandController>(), [](const auto* island) {
            return island->unlockObjects.at(int(Type)).unlockObject->IsActive();
        });
    }

    // Each of these brings an offer before the player, and returns what it promises for an ad.

    double LevelUp() {
        Drive::BuyUpToLevel(MapsManager::CurrentMap(), 2);
        // The panel shows the plain reward and the ad triples it: a text of 50 promises 150.
        return 3 * std::stod(Root::UI::LevelUpUIController::Instance().moneyCountText->GetText());
    }

    double ComeBack() {
        Play("away 86400");
        return 2 * EconomyManager::GetCurrentAdMoneyCount();
    }

    double TapCard() {
        Play("wait 21\npress button");
        return EconomyManager::GetCurrentAdMoneyCount();
    }

    template <AdIslandType Type>
    double StandOnIsland() {
        // The wait ends in an exception because a gtest ASSERT can't be used in a function that
        // returns a value.
        if (!driver->WaitUntil(FindIsland<Type>, 1800))
            throw std::runtime_error("no such island came");
        // Islands stand off the plaza, across the aisle: the player goes round the tank.
        const Vec3 island = FindIsland<Type>()->Position();
        const WalkMesh& ground = NavigationGraph::Active()->Ground();
        const Vec3 from = Scenes::FindFirst<Player>()->Position();
        for (const Vec2& corner : ground.FindPath(*ground.Nearest({from.x, from.z}), {island.x, island.z}))
            WalkTo({corner.x, 0, corner.y});
        // Boosts are promised in seconds, to be compared with BoostSeconds, and money as an
        // amount.
        return Type == AdIslandType::Money ? EconomyManager::GetCurrentAdMoneyCount() : 180;
    }

    // Only remembers where the player stands, which StandOnBuyPoint needs. The promise is one
    // level of the pump, as PumpLevel measures it.
    double FindBuyPoint() {
        _start = Scenes::FindFirst<Player>()->Position();
        return 1;
    }

    /// The point asks for the ad by itself, once its meter has filled under the player.
    void StandOnBuyPoint() {
        const auto* point = Scenes::FindFirst<BuyPointController>();
        // The player goes back beside the remembered start and waits there for ad mode before
        // walking onto the point. That makes the method repeatable, as a missed ad requires.
        // Leaving ad mode is taken as the sign that the ad was asked for.
        WalkTo(_start + Vec3(0, 0, 1));
        ASSERT_TRUE(driver->WaitUntil([&] { return point->IsAdMode(); }, 90));
        WalkTo(point->Position());
        ASSERT_TRUE(driver->WaitUntil([&] { return !point->IsAdMode(); }, 3));
    }

    static double PumpLevel() {
        return Root::StructureUpgrades::ProductionStructuresManager::GetStructureLevel(
            "pump-1", MapsManager::CurrentMap());
    }

    /// Rounded up to the whole minutes that were granted.
    static double BoostSeconds() {
        const auto& boosts = EntitiesTempBoostManager::ActiveBoosts();
        // With 165 s left, 165 / 60 is 2.75, which rounds up to 3 minutes and gives 180. This
        // hides the seconds that pass between the reward and the check, as long as they stay under
        // a minute.
        return boosts.empty() ? 0 : 60 * std::ceil(boosts.front()->LeftTime / 60);
    }

    static bool PlayerShows(std::string_view part) {
        return Scenes::FindFirst<Player>()->GetObject().FindChild(part)->IsActive();
    }

private:
    Vec3 _start{0};
};

// One row of the table. Whatever gained measures has to be 0 before the reward, because the test
// checks it for 0 first and then for the promised amount itself.
struct Offer {
    const char* name;
    const char* mapId;
    int level;
    double (OffersStoryTest::*reach)();
    /// What is pressed for the ad. A buy point has nothing to press.
    const char* button;
    double (*gained)() = EconomyManager::CurrentMoneyCount;
    /// The part of the player that shows the reward.
    const char* look = nullptr;
};

using Story = OffersStoryTest;
// The methods named here must be public, since the table takes their addresses from outside the
// class. Rows that leave out gained are measured by the wallet.
const Offer Offers[] = {
    {"LevelUp", "second_map", 1, &Story::LevelUp, "x3AdButton"},
    {"AwayIncome", "inception", 2, &Story::ComeBack, "collectX2Button"},
    {"BuyPoint", "second_map", 1, &Story::FindBuyPoint, nullptr, Story::PumpLevel},
    {"Card", "inception", 2, &Story::TapCard, "watchButton"},
    {"MoneyIsland", "inception", 2, &Story::StandOnIsland<AdIslandType::Money>, "watchButton"},
    {"BootsIsland", "second_map", 1, &Story::StandOnIsland<AdIslandType::SpeedFlash>, "watchButton",
     Story::BoostSeconds, "FlashBoots"},
    {"KartIsland", "inception", 2, &Story::StandOnIsland<AdIslandType::SpeedKarting>, "watchButton",
     Story::BoostSeconds, "Kart"},
};

/// What becomes of the first ad that is asked for.
enum class FirstAd { Watched, Skipped, Failed, Missing };

class RewardedOfferStory : public OffersStoryTest, public WithParamInterface<std::tuple<Offer, FirstAd>> {
protected:
    void AskForAd() {
        offer.button ? Play(fmt::format("wait 1\npress {}", offer.button)) : StandOnBuyPoint();
    }

    void MissTheAd() {
        AskForAd();
        // A skipped ad is closed after 3 s; a failed or missing one has nothing to close, so time
        // just passes.
        Play(firstAd == FirstAd::Skipped ? "wait 3\npress closeAdButton\nwait 13" : "wait 13");
        EXPECT_THAT(log.TakeErrors(), SizeIs(firstAd == FirstAd::Failed ? 1 : 0));
    }

    // Replaces the ad supply without a restart, which would take away the offer at hand. The new
    // mediation has to be in Services and the old service dropped before TryInstall sets up the
    // next one.
    static void RestoreAdSupply() {
        Services().adMediation = std::make_shared<Desktop::DemoAdMediation>(
            App::AdSupply::Ready,
            Desktop::Translator{TarvexSdk::Language::LanguageManager::GetTranslate, {}});
        TarvexSdk::Ads::AdsManager::SetService(nullptr);
        TarvexSdk::Ads::MediationAdsService::TryInstall();
    }

    const Offer offer = std::get<Offer>(GetParam());
    const FirstAd firstAd = std::get<FirstAd>(GetParam());
};

TEST_P(RewardedOfferStory, PaysOnceAndOnlyForAnAdThatIsWatched) {
    options.ads = firstAd == FirstAd::Failed    ? App::AdSupply::Fail
                  : firstAd == FirstAd::Missing ? App::AdSupply::None
                                                : App::AdSupply::Ready;
    Begin(offer.mapId, offer.level);
    // With this flag unset the boots island gives its first boost for free, and there would be no
    // ad button to press.
    ProgressManager::SetInt("x_taken_free_flash", 1);
    // The promise is read before any ad is asked for, while the offer still shows it.
    const double promised = (this->*offer.reach)();
    ASSERT_GT(promised, 0);
    if (firstAd != FirstAd::Watched) {
        MissTheAd();
        RestoreAdSupply();
    }
    EXPECT_EQ(offer.gained(), 0);

    AskForAd();
    // The reward comes a while after the ad has closed: an impatient press in between gets no second one.
    Play("wait 5.5");
    if (offer.button)
        Play(fmt::format("press {}", offer.button));
    Play("wait 15");
    EXPECT_EQ(offer.gained(), promised);
    // FindPressPoint is reached only with a button, because a string_view must not be made from a
    // null pointer.
    EXPECT_FALSE(offer.button && Screen::FindPressPoint(offer.button));
    EXPECT_TRUE(!offer.look || PlayerShows(offer.look));
}

std::string NameOfStory(const TestParamInfo<std::tuple<Offer, FirstAd>>& info) {
    // Indexed by the value of FirstAd, so the names must keep the order of the enum. The card with
    // a skipped ad becomes "CardSkipped".
    constexpr std::array Fates{"Watched", "Skipped", "Failed", "Missing"};
    return std::string(std::get<Offer>(info.param).name) + Fates[int(std::get<FirstAd>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Offers, RewardedOfferStory,
                         Combine(ValuesIn(Offers), Values(FirstAd::Watched, FirstAd::Skipped, FirstAd::Failed,
                                                          FirstAd::Missing)),
                         NameOfStory);

TEST_F(OffersStoryTest, TheFirstSpeedBoostIsFreeAndLastsAMinute) {
    Begin("second_map", 1);
    StandOnIsland<AdIslandType::SpeedFlash>();
    Play("wait 1\npress freeButton");
    EXPECT_FALSE(FindIsland<AdIslandType::SpeedFlash>());
    EXPECT_EQ(ProgressManager::GetInt("x_taken_free_flash"), 1);
    // The two waits enclose the minute: the boots are still on after 59 s and off after 61 s.
    Play("wait 59");
    EXPECT_TRUE(PlayerShows("FlashBoots"));
    Play("wait 2");
    EXPECT_FALSE(PlayerShows("FlashBoots"));
}

TEST_F(OffersStoryTest, NothingIsOfferedBeforeTheFuelTutorialIsPassed) {
    Begin("inception", 1);
    const auto isAnythingOffered = [] {
        return Scenes::FindFirst<AdIslandController>() || Screen::FindPressPoint("button");
    };
    // Success here is a time-out. The 45 s are more than twice the 21 s after which TapCard finds
    // its card at level 2.
    EXPECT_FALSE(driver->WaitUntil(isAnythingOffered, 45));
}

} // namespace
