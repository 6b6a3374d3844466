#pragma once

#include <chrono>

namespace Platform {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact, Failure };

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// Readies the device's vibration service. Calling it again does no harm.
    virtual void Initialize() = 0;
    /// Plays the pattern at once.
    virtual void Play(HapticPreset preset) = 0;
    /// One plain vibration.
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
};

} // namespace Platform
