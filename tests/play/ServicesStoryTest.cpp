/*
 * Runs the game against its outer services: the demo ads, a settings file and a metrics server on
 * the loopback. The tests fill the options before the game starts, because a launch reads them.
 * Answers of the ad service arrive through a callback in one list, which lasts over several
 * launches of the same test, so the order of its entries tells which launch gave which.
 */
#include "Engine/Canvas/Screen.h"
#include "Support/LoopbackServer.h"
#include "Support/StoryTest.h"
#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

#include <fstream>

namespace {

using namespace testing;
using namespace TarvexSdk::Ads;
using TarvexSdk::Progress::ProgressManager;

class ServicesStoryTest : public StoryTest {
protected:
    void AskForAd() {
        Play("wait 1");
        AdsManager::ShowWithRepeat(
            AdType::Rewarded, &Detached(), [this](AdWatchResult result) { results.push_back(result); },
            "Story");
    }

    void WriteSettings(const std::string& text) {
        options.settingsFile = saveDirectory.Path() / "settings.json";
        // The stream is a temporary, so the file is written out and closed when this statement
        // ends, before any launch reads it.
        std::ofstream(*options.settingsFile) << text;
    }

    std::vector<AdWatchResult> results;
};

TEST_F(ServicesStoryTest, TheGameStandsStillUnderTheDemoAdWhichRewardsOnlyAtItsEnd) {
    AskForAd();
    const double asked = Clock::Time();
    Play("wait 4.9");
    // The commands' wait goes on under the ad while the game's clock does not move at all.
    EXPECT_EQ(Clock::Time(), asked);
    Play("wait 2.3");
    EXPECT_THAT(results, ElementsAre(AdWatchResult::Rewarded));
    EXPECT_FALSE(Screen::FindPressPoint("closeAdButton"));

    AskForAd();
    Play("wait 4\npress closeAdButton\nwait 10");
    EXPECT_THAT(results, ElementsAre(AdWatchResult::Rewarded, AdWatchResult::Skipped));
}

TEST_F(ServicesStoryTest, TheAdServiceCanBeToldToHaveNoAdOrToFail) {
    // Each supply needs its own launch. The results add up in this order, AdNotReady and then
    // Failed, and only the second leaves an error in the log.
    for (const auto supply : {App::AdSupply::None, App::AdSupply::Fail}) {
        options.ads = supply;
        Launch();
        AskForAd();
        Play("wait 12.5");
    }
    EXPECT_THAT(results, ElementsAre(AdWatchResult::AdNotReady, AdWatchResult::Failed));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("failed to show")));
}

TEST_F(ServicesStoryTest, WithOtherSettingsTheVirtualClockWaitsForARealServer) {
    Support::LoopbackServer server;
    server.Answer(200, R"({"country_name": "Peru", "country_code_iso3": "PER"})");
    WriteSettings(fmt::format(R"({{"MetricsUrl": "{0}/", "GeolocationUrl": "{0}",)"
                              R"( "TermsFlowSettings": {{"EnableTermsFlow": "FullMediation"}}}})",
                              server.Url()));
    Play("wait 16");
    EXPECT_NE(Scenes::ActiveName(), "Boot");
    // Stops here if a request is missing, since the next line reads the second one.
    ASSERT_THAT(server.Requests(), SizeIs(2));
    EXPECT_THAT(server.Requests()[1].body, HasSubstr(R"("Country":"Peru","Platform":"Linux")"));
    driver->Quit();
    EXPECT_THAT(server.Requests().back().body, HasSubstr("GameEnd"));
}

TEST_F(ServicesStoryTest, ALanguageIsStoredAndABadOneOrBadSettingsAreUsageErrors) {
    options.language = "Eng";
    Launch();
    // The default of -1 tells a language that was never stored from the stored value 0.
    EXPECT_EQ(ProgressManager::GetInt("x_language", -1), 0);
    options.language = "Klingon";
    EXPECT_THROW(Launch(), App::UsageError);

    // Takes the bad language away, so that the errors below can come only from the settings.
    options.language.reset();
    for (const char* text : {"", "{oops"}) {
        WriteSettings(text);
        EXPECT_THROW(Launch(), App::UsageError);
    }
    options.settingsFile = saveDirectory.Path() / "missing.json";
    EXPECT_THROW(Launch(), App::UsageError);
}

} // namespace
