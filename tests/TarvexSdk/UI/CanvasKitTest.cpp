/*
 * Exercises the canvas side of the UI: creating the shared canvas, opening panels on it by name,
 * scaling by screen shape and translating labels. CanvasUIInitController has to come first, since
 * CommonPopUpManager puts its panels on the canvas which that controller provides. Open panels are
 * tracked in a static list that Close() shortens.
 */
#include "Engine/Input/InputEventSystem.h"
#include "Support/EngineTest.h"
#include "TarvexSdk/UI/Canvas/CanvasUIController.h"
#include "TarvexSdk/UI/Canvas/CanvasUIInitController.h"
#include "TarvexSdk/UI/Canvas/CommonPopUpManager.h"
#include "TarvexSdk/UI/Canvas/ResolutionScaler.h"
#include "TarvexSdk/UI/Canvas/TextLabelTranslator.h"

namespace TarvexSdk::UI::Canvas {
namespace {

using namespace testing;
using CanvasKitTest = EngineTest;

TEST_F(CanvasKitTest, TheCanvasBringsAnEventSystemOnlyWhenOneIsWantedAndMissing) {
    SceneObject& parent = Spawn();
    Spawn<CanvasUIInitController>({}, [&](auto& init) {
        init.createEventSystemIfNotExists = false;
        init.parentForCanvas = parent;
    });
    EXPECT_EQ(CommonPopUpManager::CanvasObject(), parent.FindChild("TarvexSdkCanvas"));
    EXPECT_THAT(Scenes::FindAll<InputEventSystem>(), IsEmpty());
    Spawn<CanvasUIInitController>();
    // The second controller finds the event system of the first and must not add another.
    Spawn<CanvasUIInitController>();
    EXPECT_THAT(Scenes::FindAll<InputEventSystem>(), SizeIs(1));
}

TEST_F(CanvasKitTest, PanelsNeedTheCanvasAndCloseOneByOne) {
    CommonPopUpManager::Register("Shop",
                                 {"Shop", [](SceneObject& panel) { panel.Add<CanvasUIController>(); }});
    // Shop is registered but there is no canvas yet. The next throw has the opposite cause: a
    // canvas, but a name nobody registered.
    EXPECT_THROW(CommonPopUpManager::Init("Shop"), InvalidOperationError);
    Spawn<CanvasUIInitController>();
    EXPECT_THROW(CommonPopUpManager::Init("Other"), InvalidOperationError);

    std::vector<Engine::Ref<CanvasUIController>> panels;
    for (int i = 0; i < 3; ++i)
        panels.emplace_back(CommonPopUpManager::Init("Shop").Get<CanvasUIController>());
    EXPECT_EQ(CommonPopUpManager::CanvasObject(), panels[0]->GetObject().Parent());
    // The list must be right at once, before the frame after which the panel itself is gone. The
    // panels are held as Ref so that the destroyed one can be asked about.
    panels[1]->Close();
    EXPECT_THAT(CanvasUIController::ActiveUIControllers(), ElementsAre(panels[0], panels[2]));
    Frame();
    EXPECT_FALSE(panels[1]);
}

TEST_F(CanvasKitTest, TheScaleFollowsTheShapeOfTheScreen) {
    // The limit is a height of 1.5 times the width: 1500 by 1000 still gets the phone scale of 3,
    // 1499 the tablet scale of 2. A screen wider than high counts as a tablet.
    for (const auto& [height, scale] : {std::pair{2400, 3}, {1500, 3}, {1499, 2}, {500, 2}}) {
        launch.screenWidth = 1000;
        launch.screenHeight = height;
        Restart();
        const auto& scaler = Spawn<ResolutionScaler>({}, [](auto& it) {
            it.tabletScale = {2, 1};
            it.phoneScale = {3, 1};
        });
        EXPECT_THAT(scaler.GetObject().LocalScale(), IsAt(scale, 1, 0)) << height;
    }
}

TEST_F(CanvasKitTest, ALabelKeepsItsTextUnlessItsPhraseHasATranslation) {
    for (const auto& [phrase, shown] : {std::pair{"terms.ok", "OK"}, {"no.such", "Old"}, {"", "Old"}}) {
        auto& label = Spawn<Label>();
        label.SetText("Old");
        // The phrase is set before the first frame, in which the label gets its translation. A
        // code without one must not replace the old text.
        label.GetObject().Add<TextLabelTranslator>().phraseCode = phrase;
        Frame();
        EXPECT_EQ(label.GetText(), shown);
    }
}

} // namespace
} // namespace TarvexSdk::UI::Canvas
