#pragma once

#include "Root/Prelude.h"
#include "Root/ToSdk/VibrationsManagerNew.h"

namespace Root::ToSdk {

/// Nothing vibrates before a scene with one of these has started.
class VibrationInitController : public Component {
private:
    void Start() override { VibrationsManagerNew::Init(); }
};

} // namespace Root::ToSdk
