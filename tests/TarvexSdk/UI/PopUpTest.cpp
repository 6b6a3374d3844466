/*
 * Shows pop-ups, labels and panels in a laid-out document and checks where they end up and how
 * they react to presses. Open() writes a layout with a panel named PopUpPanel, shows a Probe with
 * it and counts closings in the fixture. ShowLabel() places a label in a box of 200 by 100. The
 * screen measures 540 by 1080, which the expected sizes and tap positions are worked out from.
 */
#include "Engine/Core/Resources.h"
#include "Support/DocumentTest.h"
#include "TarvexSdk/TarvexSdkManager.h"
#include "TarvexSdk/TermsFlow/TermsFlowManager.h"
#include "TarvexSdk/UI/AutoTranslateLabel.h"
#include "TarvexSdk/UI/BasePopUpController.h"
#include "TarvexSdk/UI/PopUpInitializer.h"
#include "TarvexSdk/UI/ScaledPanel.h"
#include "TarvexSdk/UI/UIInitializeController.h"

namespace TarvexSdk::UI {
namespace {

using namespace testing;

// Keeps the token taken in AfterInit(), so that a test can see whether closing the pop-up cancels
// the work bound to it.
struct Probe : BasePopUpController {
    CancellationToken token;
    void AfterInit() override { token = LiveTokenSource.Token(); }
};

class PopUpTest : public DocumentTest {
protected:
    // Returns a Ref because closing destroys the pop-up, and the tests ask afterwards whether it
    // is gone.
    Engine::Ref<Probe> Open(bool ignoresActive = false, const std::string& panelType = "ScaledPanel") {
        Resources::Replace("layouts/Probe.xml",
                           R"(<Layout><Box name="Root" grow="1" justify="center" align="center"><)" +
                               panelType +
                               R"( name="PopUpPanel" width="90" height="90" percent-of-parent-axis="50"/>
                                   </Box></Layout>)");
        auto& popUp = PopUpInitializer::ShowPopUp<Probe>("Test");
        popUp.SetIgnoreActivePopUp(ignoresActive);
        popUp.OnClose = [this] { ++closings; };
        popUp.Init("Probe");
        Frame();
        return popUp;
    }

    AutoTranslateLabel& ShowLabel(const std::string& attributes) {
        return *Show(R"(<Box width="200" height="100"><AutoTranslateLabel name="it" font-size="40" )" +
                     attributes + "/></Box>")
                    .Find<AutoTranslateLabel>("it");
    }

    int closings = 0;
};

TEST_F(PopUpTest, OnlyAPressBesideThePanelClosesItAndItShrinksAway) {
    const auto popUp = Open();
    const auto& panel = popUp->Get<Document>().Root().Get("PopUpPanel");
    // Half of the 540 wide parent is 270, and 270 / 90 gives the scale 3. Centred, the panel
    // reaches from x 135 to 405, so the tap at 400 is inside and the one at 410 beside it.
    EXPECT_THAT(panel.transformScale, IsAt(3, 3, 0));
    Tap({270 + 130, 540});
    EXPECT_EQ(closings, 0);
    EXPECT_FALSE(popUp->token.IsCancelled());

    Tap({270 + 140, 540});
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(popUp->token.IsCancelled());
    // The press is reported and the token cancelled at once, while the panel is still partway
    // through shrinking from 3.
    EXPECT_THAT(panel.transformScale.x, AllOf(Gt(0.5), Lt(2.5)));
    popUp->OnEscapeDown();
    Wait(0.1);
    // OnClose has run twice for this one pop-up, so a handler must bear being called again during
    // the shrinking.
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(popUp);

    // A plain Box has no scale to animate, so here the pop-up is gone after a single frame.
    const auto unscaled = Open(false, "Box");
    unscaled->Close();
    Frame();
    EXPECT_FALSE(unscaled);
}

TEST_F(PopUpTest, TheActivePopUpIsTheLastThatDoesNotIgnoreIt) {
    const auto older = Open();
    const auto newer = Open();
    // Neither closing a pop-up that ignores the active one nor closing an older one may take the
    // place from the newer.
    Open(true)->Close();
    older->Close();
    Wait(0.2);
    EXPECT_EQ(BasePopUpController::ActivePopUp().Get(), newer.Get());
    // Spawned bare instead of through ShowPopUp(), this Probe fails in Init() and must not have
    // become the active pop-up on the way.
    EXPECT_THROW(Spawn<Probe>().Init("Probe"), MissingReferenceError);
    EXPECT_EQ(BasePopUpController::ActivePopUp().Get(), newer.Get());
}

TEST_F(PopUpTest, TheTermsLinksOpenTheirPagesAndOnlyOkCompletes) {
    int completions = 0;
    TermsFlow::TermsFlowManager::InitFlow([&] { ++completions; });
    Frame();
    Press("PrivacyButton");
    Press("TermsButton");
    const auto& settings = TarvexSdkManager::SdkSettings();
    EXPECT_THAT(services.browser->opened, ElementsAre(settings.PrivacyPolicyUrl, settings.TermsOfServiceUrl));
    EXPECT_EQ(completions, 0);
    Press("OkButton");
    EXPECT_EQ(completions, 1);
    // Pressing OK reports completion but leaves the pop-up open, so closing it is up to someone
    // else.
    EXPECT_TRUE(BasePopUpController::ActivePopUp());
}

TEST_F(PopUpTest, ALabelFallsBackOnItsDefaultAndIsThenABadLabel) {
    EXPECT_EQ(AutoTranslateLabel().text, "%none%");
    EXPECT_EQ(ShowLabel(R"(phrase-code="terms.ok")").text, "OK");
    EXPECT_EQ(ShowLabel(R"(default-value="Hi")").text, "Hi");
    EXPECT_THAT(PaintScreen().badLabels, IsEmpty());
    // With neither a translation nor a default value the text becomes "Label", which the painted
    // screen then counts as a bad label.
    EXPECT_EQ(ShowLabel(R"(phrase-code="no.such")").text, "Label");
    EXPECT_THAT(PaintScreen().badLabels, SizeIs(1));
}

TEST_F(PopUpTest, ALabelSizesItsLetters) {
    const auto size = [&](const char* attributes) { return ShowLabel(attributes).ResolvedTextStyle().size; };
    // A negative percentage leaves the font size of 40 alone, while 12 percent of the box's width
    // of 200 gives 24.
    EXPECT_EQ(size(R"(text-size-percent="-5" text-size-relative-axis="Width")"), 40);
    EXPECT_EQ(size(R"(text-size-percent="12" text-size-relative-axis="Width")"), 24);
    EXPECT_EQ(size(R"(default-value="Hi")"), 40);
    EXPECT_EQ(size(R"(default-value="Far too long for one line" wraps="true")"), 40);
    // A line that may not wrap is shrunk until it fills the width of 200, within 6. The wrapping
    // one above keeps its 40.
    EXPECT_NEAR(ShowLabel(R"(default-value="Far too long for one line")").NaturalSize().x, 200, 6);

    auto& tall = ShowLabel(R"(text-size-percent="70" text-size-relative-axis="Height")");
    EXPECT_NEAR(tall.NaturalSize().y, 70, 2);
    // The letters follow the box and could in turn change it. Another geometry change within these
    // frames would mean that the two keep driving each other.
    tall.onGeometryChanged.Add(&tall, [] { ADD_FAILURE() << "It has not settled"; });
    Frame(3);
}

TEST_F(PopUpTest, PanelsKeepTheirRatioAndFitTheirParent) {
    // Expected sizes follow from the parent of 540 by 1080. Ratio 150 makes 80 high into 120 wide.
    // A quarter of the height is 270, so 10 by 20 grows 13.5 times to 135 by 270. With the cap,
    // filling the width would give 540 by 1080, but half of the height allows 540, hence 270 by
    // 540. The panel of size zero must not be divided by.
    const std::pair<const char*, Vec2> cases[] = {
        {R"(<RatioPanel name="it" height="80" ratio-percent="150"/>)", {120, 80}},
        {R"(<RatioPanel name="it" ratio-percent="50" relative-axis="Height"/>)", {540, 270}},
        {R"(<ScaledPanel name="it" grow="1"/>)", {540, 1080}},
        {R"(<ScaledPanel name="it" width="10" height="20" parent-axis="Height" percent-of-parent-axis="25"/>)",
         {135, 270}},
        {R"(<ScaledPanel name="it" width="10" height="20" max-percent-of-another-axis="50"/>)", {270, 540}},
        {R"(<ScaledPanel name="it" width="0" height="0"/>)", {0, 0}},
    };
    for (const auto& [layout, size] : cases)
        EXPECT_EQ(Show(layout).Get("it").WorldBounds().Size(), size) << layout;
}

TEST_F(PopUpTest, TheFirstLayoutIsReportedOnceAndNeverWithoutADocument) {
    int reports = 0;
    UIInitializeController::OnUIInitialized().AddDetached([&] { ++reports; });
    // Without a document the controller still counts as started, but has no layout to report.
    Spawn<UIInitializeController>();
    Frame(3);
    EXPECT_TRUE(UIInitializeController::IsStarted());
    EXPECT_EQ(reports, 0);

    auto& controller = Spawn<UIInitializeController>();
    // The document is assigned before the controller's first frame. One frame is not enough for it
    // to start, and the frames after that must bring exactly one report.
    controller.document = Spawn<Document>();
    auto& eventSystem = controller.GetObject().Add<InputEventSystem>();
    Frame();
    EXPECT_FALSE(UIInitializeController::IsStarted());
    Frame(3);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Clock::TargetFrameRate(), 120);

    Open();
    EXPECT_TRUE(CanPress("PopUpPanel"));
    // With the event system disabled, a panel that is still on screen can no longer be pressed.
    eventSystem.SetEnabled(false);
    EXPECT_FALSE(CanPress("PopUpPanel"));
}

} // namespace
} // namespace TarvexSdk::UI
