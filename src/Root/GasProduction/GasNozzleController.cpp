/*
 * Finds the nozzle in a carrier's hand and switches a nozzle between flowing and still, which sets
 * the hose's bulge and the pumping sound together.
 */
#include "Root/GasProduction/GasNozzleController.h"

#include "Engine/Audio/AudioSource.h"
#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/GasProduction/PumpCable.h"

namespace Root::GasProduction {

GasNozzleController* GasNozzleController::HeldBy(const Character::EntityCarryController& carry) {
    return carry.CurrentHandItem() ? carry.CurrentHandItem()->Find<GasNozzleController>() : nullptr;
}

void GasNozzleController::SetHolder(GasPumpHolderController& holder) {
    _holder = holder;
}

void GasNozzleController::SetAnimation(bool isActive) {
    // The first call saves the thickness that was set up, before it can be overwritten below.
    if (!_bulgeThickness)
        _bulgeThickness = pumpCable->bulgeThickness;
    pumpCable->bulgeThickness = isActive ? *_bulgeThickness : pumpCable->baseThickness;
    // The sound is touched only on a change, since a car being filled calls this every frame.
    if (std::exchange(_isActiveAnimation, isActive) == isActive)
        return;
    if (isActive)
        audioSource->Play();
    else
        audioSource->Stop();
}

} // namespace Root::GasProduction
