#pragma once

#include "Root/Prelude.h"

namespace Root::Train {

/// What a tutorial shows: the goal with its text, and arrows that bob over things.
class TrainHints {
public:
    /// The type of the tutorials' goal, which wins over every other.
    static constexpr const char* GoalType = "train";

    Template trainArrowTemplate;

    void SetDirectionArrow(SceneObject& target, std::string_view text);
    /// An arrow that moves with the target.
    void AddArrow(SceneObject& target);
    void AddArrow(Vec3 position, Quat rotation);
    void ClearArrows();
    int GetActiveArrowsCount() const { return int(_activeArrows.size()); }

protected:
    /// Makes the target the goal, with the text of that translation key.
    void SetGoal(SceneObject& target, std::string_view textKey);
    /// The same, with an arrow over where the target is now.
    void PointAt(SceneObject& target, std::string_view textKey);
    void ClearHints();

private:
    std::vector<Ref<SceneObject>> _activeArrows;
};

} // namespace Root::Train
