/*
 * Holds the reminder list in memory, and the player's switch both there and in the preference
 * store, so that reading the switch needs no store access.
 */
#include "TarvexSdk/Pushes/PushesManager.h"

#include "TarvexSdk/Prelude.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace TarvexSdk::Pushes {
namespace {

using Progress::ProgressManager;

constexpr std::string_view EnabledKey = "x_pushes_enabled";

struct State {
    bool isPushesEnable = false;
    std::vector<Push> allPushes;
};

} // namespace

void PushesManager::Init() {
    // With nothing stored the switch is on; a stored value other than 1 turns it off.
    Slot<State>().isPushesEnable = ProgressManager::GetInt(EnabledKey, 1) == 1;
}

bool PushesManager::IsPushesEnable() {
    return Slot<State>().isPushesEnable;
}

void PushesManager::SetPushesEnabled(bool enabled) {
    ProgressManager::SetInt(EnabledKey, enabled);
    ProgressManager::Save();
    Slot<State>().isPushesEnable = enabled;
}

const std::vector<Push>& PushesManager::AllPushes() {
    return Slot<State>().allPushes;
}

void PushesManager::SetPushes(std::vector<Push> pushes) {
    // Once filled, the list is not replaced, so references from AllPushes stay good.
    if (AllPushes().empty())
        Slot<State>().allPushes = std::move(pushes);
}

} // namespace TarvexSdk::Pushes
