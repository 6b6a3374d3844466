/*
 * `Init` loads the layout into the object's document, wires the background press and makes the
 * pop-up the active one. `Close` cancels the live token and starts `ShrinkAndDestroy`, which plays
 * `SmoothClose`, runs `OnClose` meanwhile, and destroys the object once the shrink has ended. The
 * active pop-up is shared state, so it is given up only by the pop-up that still holds it.
 */
#include "TarvexSdk/UI/BasePopUpController.h"

#include "Engine/Document/Layouts.h"
#include "TarvexSdk/UI/ElementFactories.h"
#include "TarvexSdk/UI/ScaledPanel.h"

namespace TarvexSdk::UI {
namespace {

constexpr auto BackgroundName = "Root";
constexpr auto PanelName = "PopUpPanel";
constexpr float ShrinkSeconds = 0.07f;

struct State {
    Ref<BasePopUpController> activePopUp;
};

void FillParent(DocumentElement& element) {
    element.style.width = element.style.height = Extent::Percent(100);
}

} // namespace

Ref<BasePopUpController>& BasePopUpController::ActivePopUp() {
    return Slot<State>().activePopUp;
}

void BasePopUpController::Init(std::string_view pathToPopUp) {
    // Must come before the load, as the layout names elements such as `ScaledPanel` that these
    // factories make.
    RegisterElementFactories();
    auto tree = Layouts::Load(pathToPopUp);
    LiveTokenSource = {};
    FillParent(*tree);
    tree->isPickable = false;
    CloseOnBackgroundPress(*tree);

    _document = Get<Document>();
    FillParent(_document->Root());
    _document->Root().Add(std::move(tree));
    if (!IgnoreActivePopUp())
        ActivePopUp() = this;
    AfterInit();
}

void BasePopUpController::CloseOnBackgroundPress(DocumentElement& tree) {
    DocumentElement* background = tree.Find(BackgroundName);
    if (!background)
        return;
    background->onPointerDown.Add(this, [this] {
        if (!CloseOnlyByButton)
            Close();
    });
    // The panel lies inside the background, so a press on it would otherwise bubble up and close
    // the pop-up.
    if (DocumentElement* panel = tree.Find(PanelName))
        panel->onPointerDown.Add(this, [](ElementPointerEvent& event) { event.StopPropagation(); });
}

void BasePopUpController::Close() {
    LiveTokenSource.Cancel();
    Run(ShrinkAndDestroy());
}

Task<> BasePopUpController::ShrinkAndDestroy() {
    const TaskHandle shrink = Run(SmoothClose());
    if (OnClose)
        Guarded("closing a pop-up", OnClose);
    co_await WaitUntil([shrink] { return !shrink.IsRunning(); });
    // Another pop-up may have become active during the shrink, and its place must not be cleared.
    if (ActivePopUp() == this && !IgnoreActivePopUp())
        ActivePopUp() = nullptr;
    GetObject().Destroy();
}

// Without a document, background or panel it ends at once, and the closing goes on without the
// animation.
Task<> BasePopUpController::SmoothClose() {
    if (!_document)
        co_return;
    DocumentElement* background = _document->Root().Find(BackgroundName);
    auto* panel = _document->Root().Find<ScaledPanel>(PanelName);
    if (!background || !panel)
        co_return;
    // Otherwise a change of geometry would make `ApplyRatio` put the full scale back in the middle
    // of the tween.
    panel->IsEnabled = false;
    background->style.background = Colors::White.WithAlpha(0);
    Tweens::To(
        *panel, "transformScale", [from = panel->CalculateScale().x] { return from; },
        [panel](float scale) {
            panel->transformScale = {scale, scale, 0};
        },
        0, ShrinkSeconds)
        .SetEase(Ease::Linear);
    // Lasts as long as the tween, so that whoever awaits this task goes on when the panel has
    // shrunk.
    co_await Delay(ShrinkSeconds);
}

void BasePopUpController::ChangeVisible(DocumentElement& element, bool enable) {
    element.style.visible = element.style.displayed = enable;
}

} // namespace TarvexSdk::UI
