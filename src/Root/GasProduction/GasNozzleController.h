#pragma once

#include "Root/Character/EntityCarryController.h"
#include "Root/GasProduction/CarFuelType.h"

namespace Engine {
class AudioSource;
}

namespace Root::GasProduction {

class GasPumpHolderController;
class PumpCable;

/// The nozzle at the end of a hose.
class GasNozzleController : public Component {
public:
    Ref<PumpCable> pumpCable;
    CarFuelType fuelType = CarFuelType::Red;
    /// The sound of pumping.
    Ref<Engine::AudioSource> audioSource;
    /// Out of its holder: in a hand, a car or the tank.
    bool IsBusy = false;

    /// The nozzle in the carrier's single hand, or null.
    static GasNozzleController* HeldBy(const Character::EntityCarryController& carry);

    const Ref<GasPumpHolderController>& Holder() const { return _holder; }
    void SetHolder(GasPumpHolderController& holder);

    /// Fuel is flowing through it.
    bool IsActiveAnimation() const { return _isActiveAnimation; }
    void SetAnimation(bool isActive);

private:
    Ref<GasPumpHolderController> _holder;
    bool _isActiveAnimation = false;
    std::optional<float> _bulgeThickness;
};

} // namespace Root::GasProduction
