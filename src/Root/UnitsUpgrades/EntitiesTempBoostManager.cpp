/*
 * Keeps one shared list of running boosts and announces its changes. AddBoost extends or appends,
 * CheckBoosts counts down and removes, and the queries search the list by type or bonus. Time
 * passes only through CheckBoosts, so it has to be called once a frame.
 */
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"

namespace Root::UnitsUpgrades {
namespace {

struct State {
    std::vector<std::shared_ptr<TempBoost>> boosts;
    Event<> boostsChanged;
};

TempBoost* Find(TempBoostType type) {
    for (const auto& boost : Slot<State>().boosts)
        if (boost->Type == type)
            return boost.get();
    return nullptr;
}

} // namespace

Event<>& EntitiesTempBoostManager::OnTempBoostsChangedEvent() {
    return Slot<State>().boostsChanged;
}

const std::vector<std::shared_ptr<TempBoost>>& EntitiesTempBoostManager::ActiveBoosts() {
    return Slot<State>().boosts;
}

void EntitiesTempBoostManager::AddBoost(TempBoostType type, float value, float duration,
                                        std::optional<TempBoostBonus> bonus) {
    if (TempBoost* running = Find(type)) {
        running->Bonus = bonus;
        // TotalDuration stays as it was: a 60 second boost with 20 left, extended by 60, has 80
        // left of 60.
        running->LeftTime += duration;
    } else {
        // The duration goes in twice, as the time left and as the total.
        Slot<State>().boosts.push_back(std::make_shared<TempBoost>(type, bonus, value, duration, duration));
    }
    OnTempBoostsChangedEvent().Raise();
}

void EntitiesTempBoostManager::CheckBoosts() {
    // A copy, since a listener may add a boost.
    for (const auto& boost : std::vector(ActiveBoosts())) {
        boost->LeftTime -= Clock::Delta();
        if (boost->LeftTime < 0) {
            // Erased before the event, so listeners see a list without it. The copied pointer
            // keeps the boost alive until its turn in the loop ends.
            std::erase(Slot<State>().boosts, boost);
            OnTempBoostsChangedEvent().Raise();
        }
    }
}

bool EntitiesTempBoostManager::IsBoostActive(TempBoostType type) {
    const TempBoost* boost = Find(type);
    // A boost with exactly 0 left is still listed, since removal waits for less than 0, but it no
    // longer counts as active.
    return boost && boost->LeftTime > 0;
}

bool EntitiesTempBoostManager::HasBonus(TempBoostBonus bonus) {
    return std::ranges::any_of(ActiveBoosts(), [&](const auto& boost) { return boost->Bonus == bonus; });
}

bool EntitiesTempBoostManager::TryGetCurrentBoost(TempBoostType type, float& value) {
    const bool isActive = IsBoostActive(type);
    // The output is written even on failure, as 0.
    value = isActive ? Find(type)->Value : 0;
    return isActive;
}

} // namespace Root::UnitsUpgrades
