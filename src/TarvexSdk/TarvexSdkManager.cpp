/*
 * Holds the initialised flag, the event and the settings in one `State` slot that the static
 * methods share. Start-up ends in `CompleteInitialization`, which releases the actions that
 * `WhenInitialized` has queued.
 */
#include "TarvexSdk/TarvexSdkManager.h"

#include "Engine/Core/Resources.h"

namespace TarvexSdk {
namespace {

struct State {
    bool isInitialized = false;
    Event<> initializedEvent;
    std::optional<SdkSettings::TarvexSdkSettings> settings;
};

} // namespace

bool TarvexSdkManager::IsInitialized() {
    return Slot<State>().isInitialized;
}

Event<>& TarvexSdkManager::InitializedEvent() {
    return Slot<State>().initializedEvent;
}

void TarvexSdkManager::CompleteInitialization() {
    // Set before the event is raised, so a handler that calls `WhenInitialized` has its action run
    // at once instead of queued for an event already under way.
    Slot<State>().isInitialized = true;
    InitializedEvent().Raise();
}

void TarvexSdkManager::WhenInitialized(const Object* owner, std::function<void()> action) {
    if (IsInitialized())
        return action();
    InitializedEvent().Add(owner, [owner, action = std::move(action)] {
        InitializedEvent().Remove(owner);
        action();
    });
}

const SdkSettings::TarvexSdkSettings& TarvexSdkManager::SdkSettings() {
    auto& settings = Slot<State>().settings;
    // A missing resource is parsed as an empty text, which gives none. The slot then stays empty,
    // which is why the next call reads again.
    if (!settings)
        settings = SdkSettings::TarvexSdkSettings::Parse(Resources::Read(SettingsResource).value_or(""));
    if (!settings) {
        constexpr auto Missing = "TarvexSdkSettings was not found, you need activate sdk before use!";
        Log::Error("Tarvex", Missing);
        throw InvalidOperationError(Missing);
    }
    return *settings;
}

void TarvexSdkManager::SetSdkSettings(SdkSettings::TarvexSdkSettings settings) {
    Slot<State>().settings = std::move(settings);
}

} // namespace TarvexSdk
