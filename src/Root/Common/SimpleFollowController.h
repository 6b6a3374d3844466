#pragma once

#include "Root/Prelude.h"

namespace Root::Common {

/// Keeps its object where the target is, without turning it.
class SimpleFollowController : public Component {
public:
    Ref<SceneObject> target;

private:
    void Update() override { GetObject().SetPosition(target->Position()); }
};

} // namespace Root::Common
