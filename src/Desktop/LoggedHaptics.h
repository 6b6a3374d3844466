#pragma once

#include "Platform/Haptics.h"

namespace Desktop {

/// A desktop cannot vibrate: each vibration is a line of the log.
class LoggedHaptics : public Platform::Haptics {
public:
    void Initialize() override;
    void Play(Platform::HapticPreset preset) override;
    void Vibrate(std::chrono::milliseconds duration) override;
};

} // namespace Desktop
