#include "Root/Train/GoalLabelUIController.h"

#include "Engine/Canvas/Label.h"

namespace Root::Train {

void GoalLabelUIController::Start() {
    SetGoal("");
    SceneObject& label = goalLabel->GetObject().SetLocalScale(1);
    Sequence(label)
        .Append(Tweens::Scale(label, 1.1f, 1).SetEase(Ease::OutBounce))
        .Append(Tweens::Scale(label, 1, 0.7f).SetEase(Ease::Linear))
        .SetLoops(Tween::Forever);
}

void GoalLabelUIController::SetGoal(const std::string& goal) {
    goalLabel->SetText(goal);
}

} // namespace Root::Train
