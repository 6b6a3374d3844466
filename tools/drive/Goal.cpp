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
    // With no words at the top and its place on the screen, so that the arrow is put away, nothing of the
    // goal is shown: the empty station tank's goal has no words.
    const std::string text = label->goalLabel->GetText();
    if (text.empty() && !(guide->arrow && guide->arrow->IsActive()))
        return std::nullopt;
    return ShownGoal{text, chosen->Target->Position()};
}

} // namespace Drive
