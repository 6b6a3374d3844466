#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Root/GasProduction/GasPumpController.h"

namespace Root::Npc::CustomerCar::Tasks {
struct CarFuelTask;
}

namespace Root::GasProduction {

/// A pump's display. It counts the fuel that the pump's car has been given, in tenths, keeps the last sale
/// until the next car comes, and lights a sign while fuel flows.
class GasPumpDisplayController : public Component {
public:
    Ref<GasPumpController> pump;
    /// The places of the figures from the left: tens, units and tenths. Tens are left dark below 10.
    std::vector<Ref<Engine::MeshRenderer>> figures;
    /// The figures from 0 to 9.
    std::vector<MeshPtr> digits;
    /// Blinks while fuel flows.
    Ref<SceneObject> flowSign;

    /// What it shows, in tenths.
    int ShownTenths() const { return _shownTenths; }
    bool IsFlowing() const { return _isFlowing; }

private:
    void Start() override { Show(0); }
    void Update() override;

    const Npc::CustomerCar::Tasks::CarFuelTask* PumpTask() const;
    void Show(int tenths);

    const Npc::CustomerCar::Tasks::CarFuelTask* _task = nullptr;
    float _lastFilled = 0;
    int _shownTenths = -1;
    bool _isFlowing = false;
};

} // namespace Root::GasProduction
