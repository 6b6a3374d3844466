#pragma once

#include "Root/Ads/Pacing.h"

namespace Root::Ads {

enum class AdIslandType { Money, SpeedFlash, SpeedKarting };

/// The name under which the ad-bonus pop-up knows the offer of such an island.
inline std::string OfferTypeOf(AdIslandType type) {
    constexpr std::array Names{"Money", "SpeedFlash", "SpeedKarting"};
    return fmt::format("AdIsland_{0}", Names[std::size_t(type)]);
}

/// One kind of offer that an island can carry.
struct AdIslandContent {
    AdIslandType Type = AdIslandType::Money;
    /// An amount of money, or the factor of a boost.
    float CurrentValue = 0;
    /// Of a boost.
    Seconds Duration{0};
    Seconds MinDelayBetweenShow{0};
    std::optional<UtcTime> LastShow;
    /// Run just before an island appears. May be empty.
    std::function<void(AdIslandContent&)> RefreshCurrentValueAction;
    std::function<void(const AdIslandContent&)> ApplyEffect;
    /// Whether it is taken without an ad. Empty means never.
    std::function<bool()> IsFree;
    std::function<bool()> IsAbleToShow;

    bool IsReadyToShow() const { return HasRested(LastShow, MinDelayBetweenShow) && IsAbleToShow(); }
};

} // namespace Root::Ads
