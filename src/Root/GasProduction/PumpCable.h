#pragma once

#include "Root/Prelude.h"

namespace Engine {
class Rope;
}

namespace Root::GasProduction {

/// Sends bulges along the rope of its own object, as if fuel were pushed through it.
class PumpCable : public Component {
public:
    float pumpSpeed = 5;
    float bulgeFrequency = 3;
    float baseThickness = 0.04f;
    float bulgeThickness = 0.06f;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Pulse(float stepTime);

    Ref<Engine::Rope> _rope;
    float _time = 0;
};

} // namespace Root::GasProduction
