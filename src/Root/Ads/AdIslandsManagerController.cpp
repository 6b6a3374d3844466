/*
 * Runs a timer that, when due, picks a random ready content and asks `AdIslandCreator` for a place
 * to show it. `Start` builds the list of contents, and `CreateIsland` writes the time of showing
 * back into it, which is what makes a content rest. A failed attempt changes the elapsed time and
 * not the wait, so that the retry comes after a short fixed delay.
 */
#include "Root/Ads/AdIslandsManagerController.h"

#include "Root/Ads/AdIslandController.h"
#include "Root/Ads/AdIslandCreator.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "Root/Train/GasTrainController.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Ads {

using Economy::EconomyManager;
using TarvexSdk::Progress::ProgressManager;
using Train::GasTrainController;
using UnitsUpgrades::EntitiesTempBoostManager;
using UnitsUpgrades::TempBoostBonus;
using UnitsUpgrades::TempBoostType;

namespace {

// Holds 0 until a speed boost has been granted, then 1. Both speed islands share it, so taking
// either uses up the free boost.
constexpr std::string_view TakenFreeBoostKey = "x_taken_free_flash";
constexpr Seconds FreeBoostDuration = 60s;
constexpr Seconds DelayBetweenSameIslands = 60s;
/// The seconds until the next attempt, after one that failed.
constexpr float RetryWithoutPlace = 5;
constexpr float RetryWithoutContent = 10;

bool IsBoostFree() {
    return ProgressManager::GetInt(TakenFreeBoostKey) == 0;
}

bool IsAtPlainSpeed() {
    return !EntitiesTempBoostManager::IsBoostActive(TempBoostType::Speed);
}

void GrantSpeed(const AdIslandContent& content, TempBoostBonus look) {
    // Has to be read before the key is set below, because `IsFree` looks at that key. The first
    // boost lasts 60 s and later ones the 180 s of the content.
    const Seconds length = content.IsFree() ? FreeBoostDuration : content.Duration;
    ProgressManager::SetInt(TakenFreeBoostKey, 1);
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, content.CurrentValue, float(length.count()),
                                       look);
    Statistic::StatisticHubManager::PropagateEvent(Statistic::StatisticEventType::TakeSpeedUp, 1);
}

// Leaves `IsFree` empty, so money is never given without an ad. The amount starts at 0 and is
// filled in by the refresh just before each showing.
AdIslandContent MoneyContent() {
    return {.Type = AdIslandType::Money,
            .MinDelayBetweenShow = DelayBetweenSameIslands,
            .RefreshCurrentValueAction =
                [](auto& content) { content.CurrentValue = float(EconomyManager::GetCurrentAdMoneyCount()); },
            .ApplyEffect = [](const auto& content) { EconomyManager::AddMoney(content.CurrentValue, true); },
            .IsAbleToShow = [] { return true; }};
}

AdIslandContent SpeedContent(AdIslandType type, TempBoostBonus look, std::function<bool()> isAbleToShow) {
    return {.Type = type,
            .CurrentValue = 1.3f,
            .Duration = 3min,
            .MinDelayBetweenShow = DelayBetweenSameIslands,
            .ApplyEffect = [look](const auto& content) { GrantSpeed(content, look); },
            .IsFree = IsBoostFree,
            .IsAbleToShow = std::move(isAbleToShow)};
}

} // namespace

void AdIslandsManagerController::CreateIsland() {
    // Points into `_islandsContent`, so the changes below stay with the content for its next turn.
    AdIslandContent* content = PickReadyContent();
    const Ref<AdIslandController> island =
        content ? AdIslandCreator::Instance().TryCreateAdIsland() : Ref<AdIslandController>();
    if (!island) {
        // Sets the elapsed time back from the goal by the retry delay. With a wait of 25 s, a
        // missing place gives 20 and leaves 5 s to go, while a missing content gives 15 and leaves
        // 10 s.
        _timeFromLastIsland = _timeToNextShow - (content ? RetryWithoutPlace : RetryWithoutContent);
        return;
    }
    // The refresh must precede `Init`, which copies the content; otherwise the island would show
    // and pay the previous amount.
    if (content->RefreshCurrentValueAction)
        content->RefreshCurrentValueAction(*content);
    island->Init(*content);
    island->DestroyWithDelay(_islandDuration);
    content->LastShow = Clock::UtcNow();
    _timeFromLastIsland = 0;
    // The wait can be shorter than the 30 s that an island stands, so a second one may appear
    // beside the first. It will be of another kind, since the same content rests for 60 s.
    _timeToNextShow = float(Random::Between(10, 39));
}

void AdIslandsManagerController::Start() {
    _haveTrain = GasTrainController::HasReference();
    _flashBootsStructure = &StructureUpgrades::ProductionStructuresManager::GetProductionStructure(
        "feature-flash-boots", Progress::MapsManager::CurrentMap());
    // The level is read again at each attempt, so boots unlocked during play come on offer without
    // a new `Start`.
    const auto mayOfferBoots = [this] { return IsAtPlainSpeed() && _flashBootsStructure->CurrentLevel > 0; };
    _islandsContent = {MoneyContent(),
                       SpeedContent(AdIslandType::SpeedFlash, TempBoostBonus::FlashBoots, mayOfferBoots),
                       SpeedContent(AdIslandType::SpeedKarting, TempBoostBonus::Karting, IsAtPlainSpeed)};
}

void AdIslandsManagerController::Update() {
    if (_haveTrain && !GasTrainController::Instance().IsTrainPassed())
        return;
    _timeFromLastIsland += Clock::Delta();
    if (_timeFromLastIsland < _timeToNextShow)
        return;
    // Has to come before the call, since `CreateIsland` may set a retry time that a later reset
    // would wipe out.
    _timeFromLastIsland = 0;
    CreateIsland();
}

AdIslandContent* AdIslandsManagerController::PickReadyContent() {
    std::vector<AdIslandContent*> ready;
    for (AdIslandContent& content : _islandsContent)
        if (content.IsReadyToShow())
            ready.push_back(&content);
    // With nothing ready the result is null, which `CreateIsland` takes as a missing content.
    return TarvexSdk::ListExtensions::RandomOrDefault(ready);
}

} // namespace Root::Ads
