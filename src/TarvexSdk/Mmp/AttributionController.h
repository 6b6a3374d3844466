#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Mmp {

/// Connects the attribution service at start and at every return from the background, if it has a key.
class AttributionController : public TarvexSdkController {
private:
    void Init() override;
    void OnPause(bool paused) override;
};

} // namespace TarvexSdk::Mmp
