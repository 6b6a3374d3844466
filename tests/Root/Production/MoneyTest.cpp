/*
 * Follows money from a pile on the ground to the player's wallet: payments become banknotes,
 * stepping on the pile sends them flying, and they pay on landing. The tests restart at different
 * moments on the way and check that pile and wallet together neither lose nor double a sum.
 */
#include "Content/Templates/Production.h"
#include "Root/GasProduction/SimpleMoneyMakerController.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "Support/StationTest.h"

using namespace Root::Production;

namespace {

const Vec3 PilePlace{10, 0, 0};

class MoneyTest : public StationTest {
protected:
    void SetUp() override {
        // Chosen before the station opens, because the restarts in the tests must find on disk
        // what was stored.
        UseDiskSave();
        Open();
    }

    void Furnish(SceneObject& root) override {
        pile = Content::Templates::AddMoneyPile(root, PilePlace, "pile", Country, 100);
    }

    std::vector<double> Values() const {
        std::vector<double> values;
        for (const auto& dollar : pile->Dollars())
            values.push_back(dollar->moneyCount);
        return values;
    }

    /// Stops when the banknotes have just left the pile.
    void Touch() {
        StandAt(PilePlace);
        // The limit is shorter than the flight, so the caller meets an empty pile and a wallet
        // that is still unpaid.
        ASSERT_TRUE(Eventually([&] { return pile->Dollars().empty(); }, 0.2));
    }

    Ref<MoneyProducerController> pile;
};

} // namespace

TEST_F(MoneyTest, APileLaysWholeBanknotesAndSharesTheRest) {
    // The number of notes is the total divided by 100, rounded down, but at least one for a sum
    // above zero and at most the capacity. 300 and then 500 make 800: eight notes, cut to five,
    // worth 160 each.
    const struct {
        std::vector<double> payments, values;
    } cases[] = {{{0}, {}},
                 {{30}, {30}},
                 {{250}, {125, 125}},
                 {{200, 30}, {115, 115}},
                 {{300, 500}, {160, 160, 160, 160, 160}},
                 {{500, 100}, {120, 120, 120, 120, 120}},
                 {{5e12}, {1e12, 1e12, 1e12, 1e12, 1e12}}};
    pile->producer->SetCapacity(5);
    for (const auto& [payments, values] : cases) {
        while (!pile->Dollars().empty())
            pile->ReleaseDollar(*pile->Dollars().back());
        for (const double payment : payments)
            pile->Produce(payment);
        EXPECT_EQ(Values(), values);
        EXPECT_EQ(ProgressManager::GetDouble("x_money_inception_pile"), pile->Total());
    }
}

TEST_F(MoneyTest, WhatIsLeftLyingIsThereAfterARestart) {
    for (int i = 0; i < 5; ++i)
        pile->Produce(50);
    Restart();
    Open();
    EXPECT_THAT(Values(), testing::ElementsAre(125, 125));
}

TEST_F(MoneyTest, BanknotesPayWhenTheyLandTimesTheIncomeMultiplier) {
    Root::UnitsUpgrades::EntityStatsManager::GetPlayerStats(player->playerId, FirstMapId).IncomeMultiplier =
        1.5f;
    pile->Produce(300);
    Touch();
    EXPECT_EQ(ProgressManager::GetDouble("x_money_inception_pile"), 0);
    EXPECT_EQ(Money(), 100);
    Wait(1.5);
    // 300 times 1.5 is 450, added to the 100 from the start.
    EXPECT_EQ(Money(), 550);
    Restart();
    Open();
    EXPECT_EQ(Money(), 550);
}

TEST_F(MoneyTest, BanknotesInFlightSurviveAQuitAndASuddenEnd) {
    pile->Produce(300);
    Touch();
    Restart();
    // Read before the station opens again, so the restart itself has to settle the 300 still in
    // flight: 100 + 300.
    EXPECT_EQ(ProgressManager::GetDouble("x_money_count_GreenDollar"), 400);

    Open();
    pile->Produce(250);
    Touch();
    // More than 400 means that at least one of the two notes of 125 has paid. The 650 at the end
    // then shows that it is not paid twice and that the other is not lost.
    ASSERT_TRUE(Eventually([&] { return Money() > 400; }));
    runtime.reset();
    Restart();
    Open();
    EXPECT_EQ(Money(), 650);
}

TEST_F(MoneyTest, BanknotesInFlightNeverReachAnotherMapsWallet) {
    using Root::Progress::MapsManager;
    Scenes::Register(MapsManager::LoaderScene, [](SceneObject&) {});
    pile->Produce(300);
    Touch();
    MapsManager::ChangeMap(*MapsManager::FindMap(SecondMapId), true);
    Wait(2);
    // The current map is now the second, whose wallet must not receive the 300; they turn up in
    // the first map's wallet after the restart.
    EXPECT_EQ(Money(), 100);

    Restart();
    Open();
    EXPECT_EQ(Money(), 400);
}

TEST_F(MoneyTest, AMoneyMakerPaysAtItsIntervalWhileItIsSwitchedOn) {
    auto& maker = Spawn().Add<Root::GasProduction::SimpleMoneyMakerController>();
    maker.delay = 2;
    maker.moneyCount = 7;
    maker.moneyProducerController = pile;
    for (const bool isActive : {false, true, false}) {
        maker.OnChangeActive(isActive);
        Wait(5);
    }
    // Two payments of 7 fit into the five seconds switched on. Paying through all 15 seconds would
    // give 49.
    EXPECT_DOUBLE_EQ(pile->Total(), 14);
}
