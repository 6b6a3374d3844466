#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Ads {

enum class AdType { Rewarded, Interstitial, Banner };

enum class AdWatchResult {
    /// A rewarded ad was watched to its end.
    Rewarded,
    /// It could not be shown, or there is no service.
    Failed,
    AdNotReady,
    /// It was closed without the reward. An interstitial always ends so.
    Skipped,
};

enum class BannerPosition { Bottom, Up };

using AdCallback = std::function<void(AdWatchResult)>;

constexpr std::string_view NameOf(AdType type) {
    return type == AdType::Rewarded ? "Rewarded" : type == AdType::Interstitial ? "Interstitial" : "Banner";
}

constexpr std::string_view NameOf(AdWatchResult result) {
    constexpr std::array Names{"Rewarded", "Failed", "AdNotReady", "Skipped"};
    return Names[std::size_t(result)];
}

class IAdsService {
public:
    virtual ~IAdsService() = default;

    /// Raised when an ad has loaded.
    virtual Event<AdType>& OnAdReadyEvent() = 0;
    /// Answers `AdNotReady` during the call when there is no ad to show, and otherwise once, later.
    virtual void Show(AdType type, AdCallback callback) = 0;
    virtual bool IsAdReady(AdType type) const = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RefreshBanner() = 0;
    /// The point is in pixels, and wins when both are given.
    virtual void SetBannerPosition(std::optional<BannerPosition> positionType,
                                   std::optional<Vec2> leftTopPosition) = 0;
    /// In pixels.
    virtual Rect GetBannerRect() const = 0;
};

} // namespace TarvexSdk::Ads
