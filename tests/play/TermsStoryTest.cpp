/*
 * Starts a game whose terms are not accepted and checks that waiting, relaunching, tapping
 * elsewhere and reading the linked texts do not get past them, while OK does.
 */
#include "Engine/Canvas/DrawList.h"
#include "Support/SdkSupport.h"
#include "Support/StoryTest.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace {

using namespace testing;
using TermsStoryTest = StoryTest;

TEST_F(TermsStoryTest, AFreshGameWaitsAtTheTermsUntilOkAndNeverAsksAgain) {
    acceptsTerms = false;
    Play("wait 5");
    Launch();
    Play("wait 5\ntap 0.5 0.05\npress TermsButton\npress PrivacyButton\nwait 5\nreport");
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    EXPECT_FALSE(TarvexSdk::Progress::ProgressManager::HasKey("x_terms_flow_complete"));
    EXPECT_THAT(Support::QueuedMetrics(), ElementsAre("OpenPopUp TermsFlowUIController TermsFlowManager"));
    EXPECT_THAT(PaintScreen().badLabels, IsEmpty());

    Play("press OkButton\nwait 3");
    EXPECT_EQ(Scenes::ActiveName(), "Design");
    // This launch gets no press, so only the stored consent can bring it to the map.
    Launch();
    Play("wait 3");
    EXPECT_EQ(Scenes::ActiveName(), "Design");
}

} // namespace
