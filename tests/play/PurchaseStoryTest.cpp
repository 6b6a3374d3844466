/*
 * Checks what a purchase changes around the bought structure: the hint to the next goal, the
 * cheering, the camera, the sign on a buy point and the ways people walk. The first test lets the
 * autopilot play a new game from one purchase to the next. The others start from a save written by
 * StartOn and, where something has to be bought, let Drive::BuyUpToStructure do it, comparing the
 * scene before and after. One more test puts the player off the lot.
 */
#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Character/Player.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/LockIndicatorController.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Support/StoryTest.h"
#include "drive/Purchases.h"

using namespace Root::StructureUpgrades;
using Root::Camera::CameraSchedule;
using Root::Camera::CameraScheduler;
using Root::Character::Player;
using Root::Progress::MapsManager;
using Root::UI::SceneUI::TargetDirectionUIController;

namespace {

class PurchaseStory : public StoryTest {
protected:
    void StartOn(const char* mapId, int level) {
        Drive::WriteBoughtSave(saveDirectory.Path(), mapId, level, 0);
        Play("wait 1");
    }

    static ProductionStructureUnlockController& Site(std::string_view id) {
        // Inactive objects are searched as well, so that a site can be found before it is open for
        // sale.
        return *Ref(FirstWhere(Scenes::FindAll<ProductionStructureUnlockController>(Inactive::Include),
                               [&](const auto* site) { return site->structureId == id; }));
    }

    static std::string GoalText() {
        const auto goal = TargetDirectionUIController::Instance().ChosenTarget();
        // The word "none" stands for no target, so a check that the text has changed passes both
        // when the next hint appears and when there is none.
        return goal ? goal->Text : "none";
    }
};

TEST_F(PurchaseStory, EachPurchaseBetweenTheTutorialsIsHintedAtByNameUntilItIsMade) {
    const std::pair<const char*, const char*> purchases[] = {{"Build a second pump", "pump-2"},
                                                             {"Upgrade the fuel tank", "inception:2"},
                                                             {"Build the toilets", "toilet-area"},
                                                             {"Add toilet stalls", "toilet-room-1"},
                                                             {"Build parking spaces", "parking-1"}};
    Play("autopilot until train-gas");
    Root::Economy::EconomyManager::AddMoney(1000, false);
    // The order matters: each hint is expected only after the purchase before it has been made.
    for (const auto& [text, goal] : purchases) {
        Play("wait 5");
        ASSERT_EQ(GoalText(), text);
        // Held as a Ref, which turns empty when the object is destroyed. The check after the
        // purchase thus concerns this very arrow, even if another of the same name has appeared
        // for the next goal.
        const Ref<SceneObject> arrow = Scenes::Root().FindChild("HintArrow");
        ASSERT_TRUE(arrow);
        Play(fmt::format("autopilot until {}\nwait 0.1", goal));
        EXPECT_NE(GoalText(), text);
        EXPECT_FALSE(arrow);
    }
}

TEST_F(PurchaseStory, APurchaseIsCheeredOnceAndALoadedSaveIsNot) {
    const auto isCheering = [] {
        return std::ranges::any_of(Scenes::FindAll<ParticleEmitter>(), [](const auto* emitter) {
            // Looping emitters may play at any time, so only one that plays a single burst counts
            // as cheering.
            return !emitter->isLooping && emitter->IsPlaying();
        });
    };
    StartOn("inception", 2);
    EXPECT_FALSE(isCheering());
    Drive::BuyUpToStructure(MapsManager::CurrentMap(), "toilet-area");
    Play("wait 0.2");
    EXPECT_TRUE(isCheering());
    Play("wait 2");
    EXPECT_FALSE(isCheering());
}

TEST_F(PurchaseStory, TheCameraShowsTheDinersLockOnceTheTankStands) {
    StartOn("second_map", 1);
    // Taken before the purchases and compared by address below, so that only looks at this one
    // lock are counted.
    const SceneObject& lock = Site("cafe-area").lockIndicator->GetObject();
    const auto looksAtLock = [&] {
        return std::ranges::count_if(CameraScheduler::Queue(), [&](const CameraSchedule& look) {
            return look.Transform.Get() == &lock;
        });
    };
    Drive::BuyUpToStructure(MapsManager::CurrentMap(), "pump-1");
    EXPECT_EQ(looksAtLock(), 0);
    Drive::BuyUpToStructure(MapsManager::CurrentMap(), "gas-tank-1");
    // Exactly one look must be queued: none after the pump alone, and no second one for the same
    // lock.
    EXPECT_EQ(looksAtLock(), 1);
    EXPECT_TRUE(lock.IsActiveSelf());
}

TEST_F(PurchaseStory, BuyPointsShowTheMoneyOfTheirMap) {
    StartOn("second_map", 1);
    const SceneObject& money = *Site("pump-1").buyPoint->moneyPart->FindChild("Currency");
    EXPECT_TRUE(money.Get<SpriteRenderer>().picture == Picture::Load("Money/BlueDollar"));
}

TEST_F(PurchaseStory, PeopleWalkAroundABuildingFromTheMomentItIsBought) {
    StartOn("inception", 3);
    const Vec3 shop = Site("shop-area").Position();
    const auto cornersOfWayThroughShop = [&] {
        const WalkMesh& ground = NavigationGraph::Active()->Ground();
        // The way leads from 2 units before the shop to 12 units beyond, straight across its site.
        // On open ground the path is just the goal, so its size is 1; a building in the way adds
        // corners.
        return ground.FindPath(*ground.Nearest({shop.x, shop.z - 2}), {shop.x, shop.z + 12}).size();
    };
    EXPECT_EQ(cornersOfWayThroughShop(), 1);
    Drive::BuyUpToStructure(MapsManager::CurrentMap(), "shop-area");
    Play("wait 1");
    EXPECT_GT(cornersOfWayThroughShop(), 1);
}

TEST_F(PurchaseStory, APlayerWhoFallsOffTheLotIsPutBack) {
    StartOn("inception", 2);
    const Player& player = *Scenes::FindFirst<Player>();
    // Copied before the teleport, as the player must come back to this place and not merely onto
    // the lot.
    const Vec3 start = player.Position();
    player.Get<RigidBody>().Teleport({30, 0, 0});
    Play("wait 3");
    EXPECT_LT(Distance(player.Position(), start), 0.1f);
}

} // namespace
