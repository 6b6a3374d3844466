#pragma once

#include "Root/Prelude.h"

namespace Prototype::Cables {
class Connector;
}

namespace Root::GasProduction {

/// Where a cable of the prototype is plugged into a car.
class ConnectPoint : public Component {
public:
    Ref<Prototype::Cables::Connector> connector;
};

} // namespace Root::GasProduction
