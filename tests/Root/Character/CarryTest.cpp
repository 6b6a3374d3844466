/*
 * Checks the carry stack of a character: how much room it reports, which items it gives up and in
 * what order, and where they come to rest. Two tests use a spawned carrier with adjustable type
 * limits. The other two use Hands(), because they also look at what a kart boost or a capacity
 * boost does to a stack already loaded.
 */
#include "Root/Common/RotationInHandsOverrider.h"
#include "Root/UI/SceneUI/SceneFollowUIController.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Support/StationTest.h"

using CarryTest = StationTest;

TEST_F(CarryTest, HasRoomOnlyForOneAllowedTypeWithAFreeHand) {
    auto& carry = SpawnCarrier({5, 0, 0});
    // No type is allowed yet, so the type limit alone brings the room down from 5 to 0, and the
    // Add below leaves the stack empty.
    EXPECT_EQ(carry.CheckCapacity("product"), 0);
    EXPECT_EQ(carry.CheckCapacityWithoutTypeLimits("product"), 5);
    carry.Add("product", Parcel().Copy(Vec3(0)));
    EXPECT_FALSE(carry.HaveCarryObjects());

    carry.AllowedToAddTypes = "*";
    EXPECT_EQ(carry.CheckCapacity("product", 2), 2);
    // One object in the single hand takes away all the room, although the stack itself is still
    // empty.
    carry.AddObjectToSingleHand(Spawn());
    EXPECT_EQ(carry.CheckCapacity("product"), 0);
    EXPECT_TRUE(carry.IsAnyInHands());

    carry.ReleaseSingleHandObject();
    Load(carry, "product", 2);
    // The held type has 5 - 2 = 3 places left. Another type gets 0, since a stack holds one type
    // at a time.
    EXPECT_EQ(carry.CheckCapacity("product"), 3);
    EXPECT_EQ(carry.CheckCapacity("hotdog"), 0);
}

TEST_F(CarryTest, GivesUpItsTopItemsBottomFirstWhenItMay) {
    auto& carry = SpawnCarrier({5, 0, 0});
    Load(carry, "hotdog", 5);
    carry.AllowedToFreeTypes = "product";
    EXPECT_THAT(carry.FreeObjects("hotdog", 9), testing::IsEmpty());

    carry.AllowedToFreeTypes = "*";
    EXPECT_THAT(carry.FreeObjects("product", 9), testing::IsEmpty());
    std::vector<int> indices;
    // Of indices 0 to 4 the top three go, listed from the lowest up. Two stay, so asking for nine
    // next yields 2.
    for (const auto& freed : carry.FreeObjects("*", 3))
        indices.push_back(freed.Index);
    EXPECT_THAT(indices, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(carry.FreeObjects("hotdog", 9).size(), 2u);
}

TEST_F(CarryTest, ItemsLandOnEachOtherAndMoveToTheKartWithThePlayer) {
    Load(Hands(), "product", 2);
    SceneObject& top = Parcel().Copy({3, 0, 0});
    // A quarter turn about Y moves forward from +Z to +X, which the Forward check below relies on.
    top.AddChild("Look").Add<Root::Common::RotationInHandsOverrider>().rotation = {0, 90, 0};
    Hands().Add("product", top);
    Wait(0.6);
    // Two parcels lie beneath, 0.3 each.
    EXPECT_THAT(top.LocalPosition(), IsAt(0, 0.6, 0));
    EXPECT_THAT(top.Forward(), IsAt(1, 0, 0));

    using namespace Root::UnitsUpgrades;
    // Taken before the boost, while the item still hangs under the parent that the kart switches
    // off.
    const SceneObject& onFoot = *top.Parent();
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1, 10, TempBoostBonus::Karting);
    EXPECT_FALSE(onFoot.IsActive());
    EXPECT_TRUE(top.IsActive());
    EXPECT_THAT(top.LocalPosition(), IsAt(0, 0.6, 0));
}

TEST_F(CarryTest, TheMaxLabelShowsWhileTheStackIsFull) {
    const auto isShown = [] {
        return Scenes::FindFirst<Root::UI::SceneUI::SceneFollowUIController>() != nullptr;
    };
    Load(Hands(), "product", Hands().capacity - 1);
    EXPECT_FALSE(isShown());
    Load(Hands(), "product", 1);
    EXPECT_TRUE(isShown());
    Hands().FreeObjects("*", 1);
    EXPECT_FALSE(isShown());

    using namespace Root::UnitsUpgrades;
    Load(Hands(), "product", 1);
    // No item leaves here; the raised limit alone must hide the label.
    EntitiesTempBoostManager::AddBoost(TempBoostType::Capacity, 2, 10);
    EXPECT_FALSE(isShown()) << "the stack has room again";
}
