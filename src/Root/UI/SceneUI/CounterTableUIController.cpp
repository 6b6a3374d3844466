/*
 * Writes a count into the label; `ShowRemaining` also hides the widget at zero or below, and shows
 * it otherwise.
 */
#include "Root/UI/SceneUI/CounterTableUIController.h"

#include "Engine/Canvas/Label.h"

namespace Root::UI::SceneUI {

void CounterTableUIController::ChangeCounter(int count) {
    counterLabel->SetText(std::to_string(count));
}

void CounterTableUIController::ShowRemaining(int count) {
    ChangeCounter(count);
    GetObject().SetActive(count > 0);
}

} // namespace Root::UI::SceneUI
