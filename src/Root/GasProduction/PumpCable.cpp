/*
 * On each rope step while enabled, sets the radii from a sine wave that travels along the rope's
 * length.
 */
#include "Root/GasProduction/PumpCable.h"

#include "Engine/Rope/Rope.h"

namespace Root::GasProduction {

void PumpCable::OnEnable() {
    _rope = Get<Rope>();
    _rope->onStep.Add(this, &PumpCable::Pulse);
}

void PumpCable::OnDisable() {
    if (_rope)
        _rope->onStep.Remove(this);
}

void PumpCable::Pulse(float stepTime) {
    _time += pumpSpeed * stepTime;
    const auto positions = _rope->Positions();
    const auto radii = _rope->Radii();
    float way = 0;
    for (std::size_t i = 0; i < radii.size(); ++i) {
        way += i > 0 ? Distance(positions[i - 1], positions[i]) : 0;
        // The clamp flattens the negative half of the wave, which leaves a stretch of base
        // thickness between bulges.
        radii[i] = Lerp(baseThickness, bulgeThickness, Clamp01(std::sin(way * bulgeFrequency - _time)));
    }
}

} // namespace Root::GasProduction
