/*
 * Sets up input and the frame rate on start, then polls the document each frame until it has a
 * width, announces that once and disables itself.
 */
#include "TarvexSdk/UI/UIInitializeController.h"

namespace TarvexSdk::UI {
namespace {

constexpr int FrameRate = 120;

struct State {
    Event<> onUIInitialized;
    bool isStarted = false;
};

} // namespace

Event<>& UIInitializeController::OnUIInitialized() {
    return Slot<State>().onUIInitialized;
}

bool& UIInitializeController::IsStarted() {
    return Slot<State>().isStarted;
}

void UIInitializeController::Start() {
    Document::SetEventSystem(Find<InputEventSystem>());
    Clock::SetTargetFrameRate(FrameRate);
    // With no document to wait for, the UI counts as started at once.
    IsStarted() = !document;
    if (!document)
        SetEnabled(false);
}

void UIInitializeController::Update() {
    if (!IsStarted() && document->Root().WorldBounds().width > 0) {
        // Set before the event, so that its handlers already see the UI as started.
        IsStarted() = true;
        OnUIInitialized().Raise();
        SetEnabled(false);
    }
}

} // namespace TarvexSdk::UI
