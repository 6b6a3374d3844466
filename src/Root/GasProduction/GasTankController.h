#pragma once

#include "Root/GasProduction/GasNozzleController.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::GasProduction {

/// The station's tank. It takes the tanker's nozzle from the player, fills up, and sends the nozzle back.
class GasTankController : public TarvexSdk::SceneSingleton<GasTankController> {
public:
    /// Where the goal arrow points while the tank is empty.
    Ref<SceneObject> arrowPosition;
    /// Where the gauge hangs.
    Ref<SceneObject> counterPosition;
    Ref<SceneObject> nozzlePosition;

    bool IsBusy() const { return bool(_nozzle); }
    void MoveNozzleToDefaultPosition();

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override { TakeNozzle(other); }
    // The tanker's nozzle taken while standing at the tank goes in at once.
    void OnTriggerStay(Collider& other) override { TakeNozzle(other); }

    void TakeNozzle(Collider& other);
    void SetGoalArrow(bool isSet);
    void Fill();

    bool _isTargetDirectionActive = false;
    Ref<GasNozzleController> _nozzle;
};

} // namespace Root::GasProduction
