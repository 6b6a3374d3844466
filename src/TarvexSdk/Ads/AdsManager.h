#pragma once

#include "TarvexSdk/Ads/IAdsService.h"

namespace TarvexSdk::Ads {

/// The one door through which the game asks for an ad.
///
///     AdsManager::ShowWithRepeat(AdType::Rewarded, this, [this](AdWatchResult result) { ... }, "BuyPoint");
class AdsManager {
public:
    static void SetService(std::shared_ptr<IAdsService> service);
    /// Null until one is installed.
    static IAdsService* GetAdsService();
    static bool IsInitialized();
    static bool IsAdReady(AdType type);

    /// One request. The callback is not called once its owner is destroyed. The invoker names the feature
    /// that asks, for the metrics.
    static void Show(AdType type, const Object* owner, AdCallback callback, std::string_view invoker);
    /// Makes up to `tryCounts + 1` requests, each followed by a delay, until there is a result; one that
    /// comes during a delay is delivered at its end. A cancelled request with no result answers nothing, and
    /// the owner's destruction cancels it too.
    static void ShowWithRepeat(AdType type, const Object* owner, AdCallback callback,
                               std::string_view invoker, CancellationToken cancellationToken = {},
                               float delayBetweenTry = 2, int tryCounts = 5);

    /// Raised before the callback of a request that ends with any result but `AdNotReady`.
    static Event<AdType>& AdWatchEvent();
    static Event<>& OnShowAtTracking();

    static void ShowBanner();
    static void HideBanner();
    static void RefreshBanner();
    static void SetBannerPosition(std::optional<BannerPosition> positionType,
                                  std::optional<Vec2> leftTopPosition = {});
    static Rect GetBannerRect();
};

} // namespace TarvexSdk::Ads
