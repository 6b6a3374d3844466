/*
 * Checks how a cashier handles its line, with plain Shopper records in place of walking customers.
 * Till overrides the controller's hooks to note where a shopper is sent, how often it is greeted
 * and how often it is served, and it completes the sale at the second serving. Both shoppers are
 * queued while the scene is furnished, and the tests move the first by setting its position.
 */
#include "Content/Sounds/Sources.h"
#include "Content/Templates/Production.h"
#include "Root/Production/CashierController.h"
#include "Support/StationTest.h"

namespace {

struct Shopper {
    // Lies 0.6 short of the first place at z = 10, which is too far to be served; 0.5 is near
    // enough.
    Vec3 position{0, 0, 10.6f};
    Vec3 sentTo{0};
    Vec3 facing{0};
    int greetings = 0;
    int servings = 0;
};

/// Needs two goes for each sale.
class Till : public Root::Production::CashierController<Shopper> {
    void MoveCustomerAndRotate(Shopper& shopper, Vec3 position, Vec3 lookAtPosition) override {
        shopper.sentTo = position;
        shopper.facing = lookAtPosition;
    }
    void OnNewCustomerComeCloseToCashier(Shopper& shopper) override { ++shopper.greetings; }
    Vec3 GetCustomerPosition(const Shopper& shopper) const override { return shopper.position; }
    void HandleFirstCustomer(const TaskPtr& shopper) override {
        if (++shopper->servings == 2)
            CompleteCurrentTask();
    }
};

const Vec3 BehindTheCounter{0, 0, 8};

class CashierTest : public StationTest {
protected:
    void Furnish(SceneObject& root) override {
        BuyUpTo("shop-table-1");
        till = root.AddChild("Till").Add<Till>();
        till->structureId = "shop-cashier";
        till->firstCustomersPosition = Spawn({0, 0, 10});
        till->secondCustomersPosition = Spawn({0, 0, 11});
        till->lookPosition = Spawn(BehindTheCounter);
        till->interactionPointController = Content::Templates::AddInteractionPoint(root, BehindTheCounter);
        till->cashRegisterSong = Content::Sounds::AddTillSource(till->GetObject());
        // The places and the look point must be set before this, since queued shoppers are sent to
        // them.
        till->AddToQueue(first);
        till->AddToQueue(second);
    }

    Ref<Till> till;
    std::shared_ptr<Shopper> first = std::make_shared<Shopper>();
    std::shared_ptr<Shopper> second = std::make_shared<Shopper>();
};

} // namespace

TEST_F(CashierTest, ServesTheFirstInLineOnlyAtAMannedCounter) {
    EXPECT_THAT(first->facing, IsAt(0, 0, 8));
    EXPECT_THAT(second->sentTo, IsAt(0, 0, 11));
    EXPECT_THAT(second->facing, IsAt(0, 0, 10));
    // Places lie 1 apart from z = 10, so the last of five is at 14.
    EXPECT_THAT(till->GetLastPosition(), IsAt(0, 0, 14));
    StandAt(BehindTheCounter);
    Wait(5);
    EXPECT_EQ(first->greetings + first->servings, 0);

    first->position.z = 10.5f;
    Wait(1.5);
    StandAt({});
    Wait(5);
    EXPECT_EQ(first->servings, 0);
    StandAt(BehindTheCounter);
    // The 1.5 seconds served before the player left still count: with these 0.5 they make up the 2
    // seconds of one serving.
    Wait(0.5);
    EXPECT_EQ(first->servings, 1);

    Wait(2.1);
    EXPECT_EQ(first->greetings, 1);
    EXPECT_EQ(till->GetFreeSpaceInQueue(), 4);
    EXPECT_THAT(second->sentTo, IsAt(0, 0, 10));
}

TEST_F(CashierTest, AHiredCashierServesAloneAndFaster) {
    first->position.z = 10;
    BuyUpTo("shop-cashier", 2);
    // No player stands at the counter. Two servings within 2.1 seconds take about half the time
    // that the player needs.
    Wait(2.1);
    EXPECT_EQ(first->servings, 2);
}
