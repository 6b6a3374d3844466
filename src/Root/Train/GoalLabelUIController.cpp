/*
 * Shows the current goal as plain text or as a translated phrase, on a label that pulses from
 * Start on.
 */
#include "Root/Train/GoalLabelUIController.h"

#include "TarvexSdk/Language/Phrases.h"

namespace Root::Train {

void GoalLabelUIController::Start() {
    SetGoal("");
    SceneObject& label = goalLabel->GetObject().SetLocalScale(1);
    // Grows to 1.1 in 1 second and shrinks back to 1 in 0.7, so each loop starts at the size where
    // the last one ended.
    Sequence(label)
        .Append(Tweens::Scale(label, 1.1f, 1).SetEase(Ease::OutBounce))
        .Append(Tweens::Scale(label, 1, 0.7f).SetEase(Ease::Linear))
        .SetLoops(Tween::Forever);
}

void GoalLabelUIController::SetGoal(const std::string& goal) {
    TarvexSdk::Language::ShowPlainText(*goalLabel, goal);
}

void GoalLabelUIController::SetGoalPhrase(std::string_view textKey) {
    TarvexSdk::Language::ShowPhrase(*goalLabel, textKey);
}

} // namespace Root::Train
