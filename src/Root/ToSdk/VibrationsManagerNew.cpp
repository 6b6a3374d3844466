/*
 * Plays short haptic presets if the player's stored setting allows it. Init loads that setting
 * into a shared State and starts the haptics service; Vibrate then looks only at the State, so
 * SetVibrationsEnabled writes both the stored value and the State.
 */
#include "Root/ToSdk/VibrationsManagerNew.h"

#include "Engine/Core/Launch.h"
#include "Platform/Haptics.h"
#include "Root/Prelude.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::ToSdk {
namespace {

using Platform::HapticPreset;
using TarvexSdk::Progress::ProgressManager;

constexpr std::string_view EnabledKey = "x_vibrations_enabled";

/// In the order of VibrationType.
constexpr std::array Presets{HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::HeavyImpact,
                             HapticPreset::Failure};

struct State {
    bool isEnabled = false;
    bool _isInitialized = false;
};

} // namespace

void VibrationsManagerNew::Init() {
    if (std::exchange(Slot<State>()._isInitialized, true))
        return;
    // The fallback of 1 turns vibrations on for a player who has not chosen yet.
    Slot<State>().isEnabled = ProgressManager::GetInt(EnabledKey, 1) == 1;
    Services().haptics->Initialize();
}

bool VibrationsManagerNew::IsVibrationsEnable() {
    return Slot<State>().isEnabled;
}

void VibrationsManagerNew::SetVibrationsEnabled(bool enabled) {
    ProgressManager::SetInt(EnabledKey, enabled ? 1 : 0);
    ProgressManager::Save();
    Slot<State>().isEnabled = enabled;
}

void VibrationsManagerNew::Vibrate(VibrationType type) {
    // The type is the index: Failure is 3 and picks the fourth preset. A value past the end makes
    // at() throw.
    if (IsVibrationsEnable())
        Services().haptics->Play(Presets.at(std::size_t(type)));
}

} // namespace Root::ToSdk
