#pragma once

#include "Root/Prelude.h"

namespace Engine {
class Light;
}

namespace Root::Parking {

/// A lamp that is lit while the player stands under it.
class StreetlightController : public Component {
public:
    Ref<Light> lightPoint;

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override { Switch(other, true); }
    void OnTriggerExit(Collider& other) override { Switch(other, false); }

    void Switch(const Collider& other, bool on);
};

} // namespace Root::Parking
