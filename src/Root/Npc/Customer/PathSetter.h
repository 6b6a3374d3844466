#pragma once

#include "Engine/Navigation/PathAgent.h"
#include "Root/Prelude.h"

namespace Root::Npc::Customer {

/// Has the agent on its object follow a moving point.
class PathSetter : public Component {
public:
    Ref<PathAgent> aiPath;
    Ref<SceneObject> target;

private:
    void Start() override { aiPath = Get<PathAgent>(); }
    void Update() override { aiPath->SetDestination(target->Position()); }
};

} // namespace Root::Npc::Customer
