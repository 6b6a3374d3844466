/*
 * Exercises the skin carousel on a map screen through simulated taps and drags, then compares what
 * the cards show with what SkinsManager and ProgressManager hold. Tests that need cards call
 * OpenCarousel first, because Card picks one from the scene by its place on show. Money and ads
 * come from the test's own services, so a purchase or a watched ad has an exact outcome. The last
 * test leaves the carousel out and looks at how a temporary boost changes a model.
 */
#include "Root/Skins/SkinChangerController.h"
#include "Root/Skins/SkinItemUIController.h"
#include "Root/Skins/SkinsManager.h"
#include "Root/Skins/SkinsUIController.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Support/MapScreensTest.h"

namespace {

using namespace testing;
using namespace Root::Skins;
using namespace Root::UnitsUpgrades;

class SkinsTest : public MapScreensTest {
protected:
    SkinsTest() {
        StartOn();
        OpenScreens();
    }

    /// On show from the left: "racer", "plain", "chef".
    void OpenCarousel() {
        const Picture sprite = Picture::Load("Offers/Kart");
        // Only "racer" gets these boosts, so the stats area has something to show for it and
        // nothing for the other two.
        const std::vector<SkinBoost> boosts{{SkinBoostType::MoveSpeed, 10},
                                            {SkinBoostType::WorkersCapacity, 2}};
        // The list is not in show order. "racer" leaves orderInStore at its default and comes
        // first, followed by "plain" with 1 and "chef" with 2, so a carousel that kept this order
        // would fail the tests.
        for (const PlayerSkin& skin : std::vector<PlayerSkin>{
                 {.id = "chef", .orderInStore = 2, .cost = 900, .adsCountToOpen = 5, .sprite = sprite},
                 {.id = "racer", .cost = 500, .adsCountToOpen = 2, .sprite = sprite, .boosts = boosts},
                 {.id = "plain", .orderInStore = 1, .isAlwaysOpen = true, .sprite = sprite}})
            SkinsManager::PlayerSkins().push_back(std::make_shared<PlayerSkin>(skin));
        Carousel().Show();
        Wait(0.5);
    }

    void TapOn(const Component& element) { Tap(element.Get<RectTransform>().ScreenPosition()); }

    static SkinsUIController& Carousel() { return SkinsUIController::Instance(); }
    // Searches the scene again on every call, and at() throws when there is no card at that place.
    static SkinItemUIController& Card(int place) {
        return *Scenes::FindAll<SkinItemUIController>().at(place);
    }
};

TEST_F(SkinsTest, WithoutSkinsTheCarouselIsEmptyAndCloses) {
    Carousel().Show();
    Wait(0.5);
    EXPECT_THAT(Carousel().content->Children(), IsEmpty());
    Press("closeButton");
    EXPECT_FALSE(IsShown("Skins"));
}

TEST_F(SkinsTest, TheCarouselSnapsToTheNearestCardAndATapOnAnOpenSkinPutsItOn) {
    OpenCarousel();
    EXPECT_EQ(SkinsManager::CurrentDemoSkin()->id, "racer");
    EXPECT_EQ(Shown("valueText"), "+2");
    EXPECT_EQ(Shown("nameText"), "Worker capacity");

    // Measured while the first card is centred, so middle stays the centre of the view and pitch
    // is the step from one card to the next.
    const Vec2 middle = Card(0).image->Get<RectTransform>().ScreenPosition();
    const Vec2 pitch = Card(1).image->Get<RectTransform>().ScreenPosition() - middle;
    // The drag covers 1.7 pitches, which is nearer to the third card than to the second, so the
    // snap has to end on "chef" at position 1.
    Drag(middle + 0.8f * pitch, middle - 0.9f * pitch);
    // The finger rests before it lifts, so the card is chosen by where the strip lies.
    Wait(1);
    Lift();
    Wait(0.3);
    EXPECT_FLOAT_EQ(Carousel().scrollView->NormalizedPosition(), 1);
    EXPECT_EQ(SkinsManager::CurrentDemoSkin()->id, "chef");
    EXPECT_THAT(Carousel().statsContainer->Children(), IsEmpty());

    // Counting starts after the drag, so only the tap that changes the worn skin can add to it.
    int statsUpdates = 0;
    EntityStatsManager::GetPlayerStats(UnitsUpgradesManager::FirstMapPlayerId, FirstMapId)
        .UpdateEvent.AddDetached([&] { ++statsUpdates; });
    // With "chef" centred, "plain" lies one pitch to the left, and this point hits it 0.3 pitch
    // off its centre. Its place is 1 of 0 to 2, hence the scroll position of 0.5.
    Tap(middle - 0.7f * pitch);
    Wait(0.3);
    EXPECT_FLOAT_EQ(Carousel().scrollView->NormalizedPosition(), 0.5f);
    EXPECT_EQ(SkinsManager::CurrentPlayerSkin()->id, "plain");
    // The switch of the worn skin is on and locked, so a skin is taken off only by putting on
    // another.
    EXPECT_TRUE(Card(1).inActiveToggle->IsOn() && !Card(1).inActiveToggle->interactable);
    EXPECT_EQ(statsUpdates, 1);
}

TEST_F(SkinsTest, ASkinIsBoughtWithEnoughMoneyAndThenPutOnByItsSwitch) {
    OpenCarousel();
    // One short of the price of 500, so the tap must leave the lock in place.
    SetMoney(499);
    TapOn(*Card(0).moneyButton);
    EXPECT_TRUE(Card(0).lockTopImage->IsActive());
    SetMoney(600);
    TapOn(*Card(0).moneyButton);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(ProgressManager::GetInt("x_skin_racer"), 1);
    TapOn(*Card(0).inActiveToggle);
    EXPECT_EQ(SkinsManager::CurrentPlayerSkin()->id, "racer");
}

TEST_F(SkinsTest, OnlyWatchedAdsCountAndARequestGivenUpByClosingLeavesTheButtonUsable) {
    OpenCarousel();
    services.ads->hasAd = false;
    // With no ad at hand the request stays pending, and the button is locked for that time.
    TapOn(*Card(0).adButton);
    EXPECT_FALSE(Card(0).adButton->interactable);
    Press("closeButton");
    services.ads->hasAd = true;
    // An ad is available again, but closing the window has dropped the request, so nothing may pop
    // up later.
    Wait(5);
    EXPECT_THAT(services.ads->shown, IsEmpty());

    Carousel().Show();
    Wait(0.5);
    // "racer" needs two ads. The skipped one in the middle leaves the counter at 1/2, and the
    // footer checked before each tap must stay hidden until the second full view.
    for (const auto& [isWatched, counter] : {std::pair{true, "1/2"}, {false, "1/2"}, {true, "2/2"}}) {
        EXPECT_FALSE(Card(0).boughtFooter->IsActive());
        TapOn(*Card(0).adButton);
        isWatched ? services.ads->WatchToEnd() : services.ads->Skip();
        Wait(2.5);
        EXPECT_EQ(Card(0).adCounterText->GetText(), counter);
    }
    EXPECT_TRUE(Card(0).boughtFooter->IsActive());
}

TEST_F(SkinsTest, OnlyThePlayersOwnModelWearsTheBootsAndOnlyForTheirBoost) {
    const auto addModel = [](bool isDemo) -> SceneObject& {
        // The boots start hidden, so if they are active later the changer has switched them on.
        SceneObject& boots = Spawn().SetActive(false);
        Spawn<SkinChangerController>({}, [&](auto& changer) {
            changer.skinObjects = {{boots, "flash_boots"}};
            changer.isDemoPlayer = isDemo;
        });
        return boots;
    };
    // The boost is added before the models exist, so their changers have to find it already
    // running.
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1.3f, 60, TempBoostBonus::FlashBoots);
    const SceneObject &own = addModel(false), &preview = addModel(true);
    Frame();
    EXPECT_TRUE(own.IsActive());
    EXPECT_FALSE(preview.IsActive());
    // The same boost type with another bonus takes the boots off within this call, as no frame
    // runs before the check.
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1.3f, 60, TempBoostBonus::Karting);
    EXPECT_FALSE(own.IsActive());
}

} // namespace
