#include "Root/UI/SceneUI/TargetDirectionUIController.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Launch.h"
#include "Engine/Graphics/Camera.h"
#include "Root/Train/GoalLabelUIController.h"
#include "TarvexSdk/Language/LanguageManager.h"

namespace Root::UI::SceneUI {

using Train::GoalLabelUIController;

namespace {

/// A car that has left, or a buy point that its structure has put away, is no place to go to.
bool IsInPlace(const TargetDirectionUIController::TargetPtr& target) {
    return target->Target && target->Target->IsActive();
}

} // namespace

TargetDirectionUIController::TargetPtr TargetDirectionUIController::ChosenTarget() const {
    return MinBy(Filtered(_currentTargets, IsInPlace),
                 [](const TargetPtr& target) { return -target->Priority; });
}

void TargetDirectionUIController::SetTarget(SceneObject& target, std::string_view type, std::string_view text,
                                            int priority) {
    Add({std::string(type), std::string(text), target, priority, {}});
}

void TargetDirectionUIController::SetTranslatedTarget(SceneObject& target, std::string_view type,
                                                      std::string_view textKey, int priority) {
    const std::string text = TarvexSdk::Language::LanguageManager::GetTranslate(textKey).value_or("");
    Add({std::string(type), text, target, priority, std::string(textKey)});
}

void TargetDirectionUIController::Add(TargetDirection target) {
    if (std::ranges::none_of(_currentTargets,
                             [&](const TargetPtr& other) { return other->Type == target.Type; }))
        _currentTargets.push_back(std::make_shared<TargetDirection>(std::move(target)));
}

void TargetDirectionUIController::ClearTarget(std::string_view type) {
    std::erase_if(_currentTargets, [&](const TargetPtr& target) { return target->Type == type; });
    if (_currentTargets.empty()) {
        _targetDirection = nullptr;
        GoalLabelUIController::Instance().SetGoal("");
    }
}

void TargetDirectionUIController::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive)
        for (SceneObject* child : GetObject().Children())
            child->SetActive(isActive);
}

void TargetDirectionUIController::Update() {
    // A goal whose place is gone for good is over, and its type may be set anew.
    std::erase_if(_currentTargets, [](const TargetPtr& target) { return !target->Target; });
    const TargetPtr chosen = ChosenTarget();
    if (!chosen) {
        // The label named a place that has gone, or been put away.
        if (std::exchange(_targetDirection, nullptr))
            GoalLabelUIController::Instance().SetGoal("");
        return SetActive(false);
    }
    if (std::exchange(_targetDirection, chosen) != chosen) {
        auto& label = GoalLabelUIController::Instance();
        chosen->TextKey.empty() ? label.SetGoal(chosen->Text) : label.SetGoalPhrase(chosen->TextKey);
    }
    PointAt(chosen->Target->Position());
}

void TargetDirectionUIController::PointAt(Vec3 worldPoint) {
    const Rect screen = ScreenRect();
    const Vec3 seen = Engine::Camera::Main()->WorldToScreen(worldPoint);
    const bool isBehind = seen.z < 0;
    SetActive(isBehind || !screen.Contains(seen));
    if (!_isActive)
        return;
    // What is behind the camera comes out mirrored through the middle of the screen.
    const Vec2 toCenter = Normalized(screen.Center() - Vec2(seen)) * (isBehind ? -1.f : 1.f);
    arrow->Get<RectTransform>().SetScreenPosition(screen.Center());
    arrow->SetLocalEuler({0, 0, degrees(std::atan2(toCenter.y, toCenter.x))});
}

} // namespace Root::UI::SceneUI
