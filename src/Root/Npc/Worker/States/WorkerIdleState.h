#pragma once

#include "Root/Npc/Worker/States/WorkerState.h"
#include "Root/UI/SceneUI/EmojiType.h"

namespace Root::Npc::Worker::States {

/// Walks back to the waiting place, and yawns now and then.
class WorkerIdleState : public WorkerState {
    bool CanHandleTask(const Common::Models::EntityTask&) const override { return true; }

    void OnInitState() override {
        if (Worker().DefaultPosition())
            WalkTo(Worker().DefaultPosition());
    }

    void OnStep(float timeFromLastStep) override {
        _timeLeft += timeFromLastStep;
        if (_timeLeft <= 4)
            return;
        Worker().ShowEmoji(UI::SceneUI::EmojiType::LazyWorker);
        _timeLeft = 0;
    }

    /// Adds up over idle spells.
    float _timeLeft = 0;
};

} // namespace Root::Npc::Worker::States
