#pragma once

#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Engine {
class Label;
}

namespace Root::Train {

/// The pulsing line at the top of the screen that says what to do next.
class GoalLabelUIController : public TarvexSdk::SceneSingleton<GoalLabelUIController> {
public:
    Ref<Engine::Label> goalLabel;

    void SetGoal(const std::string& goal);
    /// Shows the translation of a key.
    void SetGoalPhrase(std::string_view textKey);

private:
    void Start() override;
};

} // namespace Root::Train
