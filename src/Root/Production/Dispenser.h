#pragma once

#include "Root/Production/Producer.h"

namespace Root::Production {

/// Hands the items of its producer to the player or the workers who stand in its trigger.
class Dispenser : public Component {
public:
    bool canWorkerTake = false;
    bool canPlayerTake = false;
    Ref<Producer> producer;
    std::string productType;
    float delayBetweenTake = 0.1f;

private:
    void OnTriggerStay(Collider& other) override;

    Timer _leftTimeFromTake;
};

/// Moves one item from the producer onto the body's stack. False when there is no item, or no room for it.
bool TryHandOut(Producer& producer, std::string_view productType, const Collider& body);

} // namespace Root::Production
