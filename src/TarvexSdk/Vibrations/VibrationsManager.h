#pragma once

namespace TarvexSdk::Vibrations {

enum class VibrationType { Week, Strong };

/// The SDK's vibration switch, with two strengths. Restores itself from the save when first used.
class VibrationsManager {
public:
    static bool IsVibrationsEnable();
    static void SetVibrationsEnabled(bool enabled);

    static void Vibrate(VibrationType type);
    static void VibrateWeek() { Vibrate(VibrationType::Week); }
    static void VibrateStrong() { Vibrate(VibrationType::Strong); }
};

} // namespace TarvexSdk::Vibrations
