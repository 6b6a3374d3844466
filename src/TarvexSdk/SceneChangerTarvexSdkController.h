#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk {

/// Leaves the boot scene once the SDK is initialised.
class SceneChangerTarvexSdkController : public Component {
public:
    std::string loadSceneAfterLoad;

private:
    void Awake() override;
    void Start() override;
};

} // namespace TarvexSdk
