#pragma once

namespace Root::ToSdk {

/// The short vibrations that confirm what the player does. Nothing vibrates before Init.
class VibrationsManagerNew {
public:
    enum class VibrationType { Light, Medium, Heavy, Failure };

    /// Reads the player's setting. Only the first call does anything.
    static void Init();

    static bool IsVibrationsEnable();
    static void SetVibrationsEnabled(bool enabled);

    static void VibrateLight() { Vibrate(VibrationType::Light); }
    static void VibrateMedium() { Vibrate(VibrationType::Medium); }
    static void VibrateHeavy() { Vibrate(VibrationType::Heavy); }
    static void VibrateFailure() { Vibrate(VibrationType::Failure); }

private:
    static void Vibrate(VibrationType type);
};

} // namespace Root::ToSdk
