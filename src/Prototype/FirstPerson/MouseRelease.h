#pragma once

#include "Prototype/Prelude.h"

namespace Prototype::FirstPerson {

/// Escape gives the mouse back to the desktop, and a click takes it again. Meanwhile the `PlayerController`
/// of its object does not turn with it.
class MouseRelease : public Component {
private:
    void Update() override;

    void Release(bool released);
};

} // namespace Prototype::FirstPerson
