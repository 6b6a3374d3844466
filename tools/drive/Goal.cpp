#include "drive/Goal.h"

#include "Engine/Canvas/Label.h"
#include "Root/Train/GoalLabelUIController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"

namespace Drive {

std::optional<ShownGoal> FindShownGoal() {
    using Root::Train::GoalLabelUIController;
    using Root::UI::SceneUI::TargetDirectionUIController;

    const auto* guide = TargetDirectionUIController::Find();
    const auto* label = GoalLabelUIController::Find();
    if (!guide || !label || !guide->GetObject().IsActive())
        return std::nullopt;
    const TargetDirectionUIController::TargetPtr chosen = guide->ChosenTarget();
    if (!chosen || !chosen->Target)
        return std::nullopt;
    return ShownGoal{label->goalLabel->GetText(), chosen->Target->Position()};
}

} // namespace Drive
