/*
 * Shows a pop-up until the player has moved for a moment, then ends the tutorial in its only step.
 */
#include "Root/Train/MovingTrainController.h"

#include "Root/Camera/CameraScheduler.h"

namespace Root::Train {

void MovingTrainController::OnTrainStart() {
    movingTrainPopUp->SetActive(true);
}

void MovingTrainController::CheckCurrentStep() {
    // The timer ticks only in frames where the player is faster than 0.1, so standing still does
    // not count.
    if (Length(player->CurrentVelocity()) > 0.1f && _timeLeft.Tick(0.3f))
        CompleteTrain();
}

void MovingTrainController::OnTrainEnd() {
    Camera::CameraScheduler::FreezeView(1s);
    movingTrainPopUp->SetActive(false);
}

} // namespace Root::Train
