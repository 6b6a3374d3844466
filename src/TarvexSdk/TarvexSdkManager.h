#pragma once

#include "TarvexSdk/Prelude.h"
#include "TarvexSdk/SdkSettings/TarvexSdkSettings.h"

namespace TarvexSdk {

/// The SDK's process-wide state.
class TarvexSdkManager {
public:
    static constexpr std::string_view SettingsResource = "TarvexSdkSettings.json";

    /// True once start-up has completed, and from then on.
    static bool IsInitialized();
    static Event<>& InitializedEvent();
    /// Start-up's last step: sets `IsInitialized` and raises the event.
    static void CompleteInitialization();
    /// Runs the action now if start-up has completed, else once when it does, unless the owner is gone by
    /// then.
    static void WhenInitialized(const Object* owner, std::function<void()> action);

    /// Read on first use. A resource that is missing, empty or malformed throws, and the next use tries
    /// again.
    static const SdkSettings::TarvexSdkSettings& SdkSettings();
    static void SetSdkSettings(SdkSettings::TarvexSdkSettings settings);
};

} // namespace TarvexSdk
