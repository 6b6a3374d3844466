/*
 * Checks the money rules: a wallet for each map, spending, rewards, price text, metrics and pay
 * for time away. Saved values are written through ProgressManager before StartOn where a test is
 * about loading them. A fresh wallet holds 100, which the sums in several tests build on.
 */
#include "Root/Economy/EconomyStateCheckerController.h"
#include "Root/Economy/PriceFormatter.h"
#include "Root/Production/MoneyInFlight.h"
#include "Root/Progress/OfflineProgressManager.h"
#include "Support/ProgressionTest.h"

using namespace Root::Economy;
using Root::Progress::OfflineProgressManager;
using testing::ElementsAre;

namespace {

using EconomyManagerTest = ProgressionTest;

TEST_F(EconomyManagerTest, EachMapHasItsOwnWalletAndAnOldSaveFillsTheFirst) {
    // The key without a currency is the old form, and its 350 moves to the first map's wallet.
    // "Infinity" is no usable amount, so the second wallet begins at 100 and ends at 100 + 2500.5.
    // The achievement counts only the whole part of what was added.
    ProgressManager::SetString("x_money_count", "350");
    ProgressManager::SetString("x_money_count_BlueDollar", "Infinity");
    StartOn(SecondMapId);
    EconomyManager::AddMoney(2500.5, false);
    EXPECT_EQ(ProgressManager::GetString("x_money_count_GreenDollar"), "350");
    EXPECT_EQ(ProgressManager::GetString("x_money_count_BlueDollar"), "2600.5");
    EXPECT_EQ(AchievementCount("first-10k"), 2500);
}

TEST_F(EconomyManagerTest, ASpoiledSaveGivesNeitherADebtNorAWalletThatCannotBeSaved) {
    ProgressManager::SetString("x_money_count_GreenDollar", "-1e9");
    // This is close to the largest double, so doubling it on landing would overflow to infinity.
    // The stored text must still read back as the balance held in memory.
    ProgressManager::SetString("x_flying_money_inception", "1.7e308");
    StartOn();
    EXPECT_EQ(Money(), 0);
    Root::Production::MoneyInFlight::LandAll(FirstMapId, 2);
    EXPECT_EQ(ProgressManager::GetDouble("x_money_count_GreenDollar"), Money());
}

TEST_F(EconomyManagerTest, BanknotesThatAddUpToAWholeAmountShowIt) {
    StartOn();
    Root::Production::MoneyInFlight::Add(FirstMapId, 100);
    // 30 notes of 10/3 at 1.4 make 140, and 240 with the first 100. Neither factor is exact in
    // binary, and since the formatter cuts off fractions, a sum a hair too low would show 239 and
    // refuse the purchase.
    for (int note = 0; note < 30; ++note)
        Root::Production::MoneyInFlight::Land(FirstMapId, 10.0 / 3, 1.4f);
    EXPECT_EQ(PriceFormatter::FormatPrice(Money()), "240");
    EXPECT_TRUE(EconomyManager::TrySpendMoney(240));
}

TEST_F(EconomyManagerTest, SpendsNoMoreThanTheBalanceAndAnnouncesWhatIsStored) {
    StartOn();
    std::vector<double> stored;
    // Reading the store inside the callback proves that saving comes before announcing. The single
    // entry also shows that the refused purchase announces nothing.
    EconomyManager::OnChangeMoneyCount().AddDetached(
        [&] { stored.push_back(ProgressManager::GetDouble("x_money_count_GreenDollar", -1)); });
    EXPECT_FALSE(EconomyManager::TrySpendMoney(100.01));
    EXPECT_TRUE(EconomyManager::TrySpendMoney(100));
    EXPECT_THAT(stored, ElementsAre(0));
}

TEST_F(EconomyManagerTest, TheRewardUnitIsTheDearestOpenStructure) {
    StartOn();
    EXPECT_EQ(EconomyManager::GetCurrentAdMoneyCount(), 150);
    BuyUpToLevel(4);
    EXPECT_EQ(EconomyManager::GetCurrentAdMoneyCount(), 700);
}

TEST_F(EconomyManagerTest, ABurstOfChangesIsOneMetric) {
    StartOn();
    Spawn<EconomyStateCheckerController>();
    // Changes four seconds apart still count as one burst. The one metric reports the final
    // balance, 100 + 3 * 500 = 1600.
    for (int change = 0; change < 3; ++change) {
        Wait(4);
        EconomyManager::AddMoney(500, false);
    }
    Wait(12);
    EXPECT_THAT(Metrics("ChangeMoneyCount"), ElementsAre("1.6K 100"));
}

TEST_F(EconomyManagerTest, FormatsEveryAmount) {
    // Below 1000 the fraction is cut off towards zero. From 1000 up the amount is given in
    // thousands and rounded up to the next tenth, so 1001 becomes 1.1K and 9999 becomes 10K.
    // Negative amounts are not shortened, NaN counts as 0, and huge values stop at the limits of a
    // 32-bit integer.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {999.99, "999"},
        {-150.5, "-150"},
        {1000, "1K"},
        {1001, "1.1K"},
        {1100, "1.1K"},
        {1101, "1.2K"},
        {9999, "10K"},
        {1234567, "1234.6K"},
        {NAN, "0"},
        {INFINITY, "2147483647K"},
        {-1e300, "-2147483648"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(PriceFormatter::FormatPrice(amount), text);
    Services().device.decimalSeparator = ',';
    EXPECT_EQ(PriceFormatter::FormatPrice(1050), "1,1K");
}

TEST_F(EconomyManagerTest, TimeAwayPaysOnceAndForSixHoursAtMost) {
    StartOn();
    // Three hours pay 75, or 25 an hour, and ten hours pay only 6 * 25 = 150. The 0h case shows
    // that asking uses up the time away. An absence of 66 minutes is too short to pay, and a clock
    // set back pays nothing.
    const std::pair<Seconds, double> cases[] = {{3h, 75},   {0h, 0},    {10h, 150},
                                                {66min, 0}, {66min, 0}, {-5h, 0}};
    OfflineProgressManager::SetActive();
    EXPECT_EQ(ProgressManager::GetString("x_last_active_date"), "639356112000000000");
    for (const auto& [away, offer] : cases) {
        Clock::SkipUtc(away);
        double earnings = 0;
        float hours = 0;
        EXPECT_EQ(OfflineProgressManager::HaveOfflineEarnings(earnings, hours) ? earnings : 0, offer);
    }
}

TEST_F(EconomyManagerTest, ALastActiveDateThatCannotBeReadCountsAsAbsent) {
    // The first value is readable and lies two hours before the test clock. The others are empty,
    // not a number, negative or too large, and read as the present moment, so no time away
    // results.
    const std::pair<const char*, Seconds> cases[] = {
        {"639356040000000000", 2h}, {"", 0h}, {"12 monkeys", 0h}, {"-5", 0h}, {"9223372036854775807", 0h}};
    for (const auto& [stored, away] : cases) {
        Restart();
        ProgressManager::SetString("x_last_active_date", stored);
        EXPECT_EQ(Clock::UtcNow() - OfflineProgressManager::LastActiveTime(), away) << stored;
    }
}

} // namespace
