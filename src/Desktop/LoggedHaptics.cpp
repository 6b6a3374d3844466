/*
 * Writes haptic calls to the log as readable lines.
 */
#include "Desktop/LoggedHaptics.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <array>

namespace Desktop {

using Engine::Log;

void LoggedHaptics::Initialize() {
    Log::Info("haptics", "Ready");
}

void LoggedHaptics::Play(Platform::HapticPreset preset) {
    // The preset's number is the index, so the order must match the enum's. A number of 4 or more
    // makes at() throw.
    constexpr std::array Names = {"Light impact", "Medium impact", "Heavy impact", "Failure"};
    Log::Info("haptics", Names.at(std::size_t(preset)));
}

void LoggedHaptics::Vibrate(std::chrono::milliseconds duration) {
    Log::Info("haptics", fmt::format("Vibrate for {} ms", duration.count()));
}

} // namespace Desktop
