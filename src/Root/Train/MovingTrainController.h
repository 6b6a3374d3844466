#pragma once

#include "Root/Character/Player.h"
#include "Root/Train/BaseTrainController.h"

namespace Root::Train {

/// Explains the stick until the player has walked a little.
class MovingTrainController : public BaseTrainController<MovingTrainController> {
public:
    Ref<Character::Player> player;
    /// Hidden in the scene.
    Ref<SceneObject> movingTrainPopUp;

    std::string_view TrainStructureId() const override { return "train-moving"; }

private:
    void OnTrainStart() override;
    void CheckCurrentStep() override;
    void OnTrainEnd() override;

    Timer _timeLeft;
};

} // namespace Root::Train
