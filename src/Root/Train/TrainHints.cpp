/*
 * Shows a tutorial's hints in two ways: the goal is handed to the shared
 * TargetDirectionUIController under GoalType, and the arrows are template copies kept in
 * _activeArrows until they are cleared.
 */
#include "Root/Train/TrainHints.h"

#include "Root/UI/SceneUI/TargetDirectionUIController.h"

namespace Root::Train {

using UI::SceneUI::TargetDirectionUIController;

namespace {
constexpr int Priority = 100;
}

// The text is passed on as it stands, while SetGoal passes a key to be translated.
void TrainHints::SetDirectionArrow(SceneObject& target, std::string_view text) {
    TargetDirectionUIController::Instance().SetTarget(target, GoalType, text, Priority);
}

void TrainHints::SetGoal(SceneObject& target, std::string_view textKey) {
    TargetDirectionUIController::Instance().SetTranslatedTarget(target, GoalType, textKey, Priority);
}

void TrainHints::PointAt(SceneObject& target, std::string_view textKey) {
    SetGoal(target, textKey);
    AddArrow(target.Position(), NoRotation);
}

void TrainHints::AddArrow(SceneObject& target) {
    _activeArrows.emplace_back(trainArrowTemplate.Copy(target).SetLocalPosition(Vec3(0)));
}

void TrainHints::AddArrow(Vec3 position, Quat rotation) {
    _activeArrows.emplace_back(trainArrowTemplate.Copy(position, rotation));
}

void TrainHints::ClearArrows() {
    // The list is emptied before the arrows are destroyed, so the count is 0 from here on. An
    // arrow may already be gone, as when its target was destroyed.
    for (const auto& arrow : std::exchange(_activeArrows, {}))
        if (arrow)
            arrow->Destroy();
}

void TrainHints::ClearHints() {
    TargetDirectionUIController::Instance().ClearTarget(GoalType);
    ClearArrows();
}

} // namespace Root::Train
