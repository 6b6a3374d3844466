/*
 * Keeps the switch in memory and in the saved progress, and passes vibrations to the platform's
 * haptics only while it is on. The first use builds the state, which reads the save and
 * initialises the haptics.
 */
#include "TarvexSdk/Vibrations/VibrationsManager.h"

#include "Engine/Core/Launch.h"
#include "Platform/Haptics.h"
#include "TarvexSdk/Prelude.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace TarvexSdk::Vibrations {
namespace {

using Progress::ProgressManager;

constexpr std::string_view EnabledKey = "x_vibrations_enabled";

struct State {
    // A save without the key counts as on.
    bool isVibrationsEnable = ProgressManager::GetInt(EnabledKey, 1) == 1;

    State() { Services().haptics->Initialize(); }
};

} // namespace

bool VibrationsManager::IsVibrationsEnable() {
    return Slot<State>().isVibrationsEnable;
}

void VibrationsManager::SetVibrationsEnabled(bool enabled) {
    ProgressManager::SetInt(EnabledKey, enabled);
    ProgressManager::Save();
    Slot<State>().isVibrationsEnable = enabled;
}

void VibrationsManager::Vibrate(VibrationType type) {
    // This check also builds the state, so the haptics are initialised before the first vibration.
    if (!IsVibrationsEnable())
        return;
    if (type == VibrationType::Strong)
        Services().haptics->Vibrate(100ms);
    else if (type == VibrationType::Week)
        Services().haptics->Vibrate(30ms);
}

} // namespace TarvexSdk::Vibrations
