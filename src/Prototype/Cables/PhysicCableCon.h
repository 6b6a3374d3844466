#pragma once

#include "Prototype/Cables/Connector.h"
#include "Prototype/Interactions/Liftable.h"

namespace Prototype::Cables {

/// A cable end that can be carried. Picking it up unplugs it. Dropped while its holder aims at a free
/// connector, it goes in if it fits, and is parked beside it if not.
class PhysicCableCon : public Interactions::Liftable {
public:
    void PickUp(Interactions::IObjectHolder& holder, Layer layer) override;
    void Drop() override;

private:
    void Awake() override;

    Connector* AimedAt() const;

    Ref<Connector> _connector;
};

} // namespace Prototype::Cables
