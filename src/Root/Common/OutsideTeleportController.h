#pragma once

#include "Root/Prelude.h"

namespace Root::Common {

/// A solid collider outside the lot. A player who runs or falls into it is put back.
class OutsideTeleportController : public Component {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

} // namespace Root::Common
