#pragma once

#include "Platform/AdMediation.h"
#include "TarvexSdk/Ads/IAdsService.h"

namespace TarvexSdk::Ads {

/// The ads service over the platform's ad mediation. One request is pending at a time: a new one replaces it.
class MediationAdsService : public IAdsService, public std::enable_shared_from_this<MediationAdsService> {
public:
    /// Creates a service, starts its initialisation and installs it in the facade. False, after reporting the
    /// error, when that fails.
    static bool TryInstall(std::function<void()> initializeCallback = {});

    /// The callback runs on the main thread when the initialisation has reported, success or failure.
    void Init(std::function<void()> initializeCallback = {});

    Event<AdType>& OnAdReadyEvent() override { return _onAdReadyEvent; }
    void Show(AdType type, AdCallback callback) override;
    /// Throws for a banner.
    bool IsAdReady(AdType type) const override;
    /// Also while the initialisation is under way.
    bool IsInitialized() const override { return _mediationManager != nullptr; }

    void ShowBanner() override;
    void HideBanner() override;
    void RefreshBanner() override;
    void SetBannerPosition(std::optional<BannerPosition> positionType,
                           std::optional<Vec2> leftTopPosition) override;
    Rect GetBannerRect() const override;

private:
    void Subscribe(Platform::AdManager::Listener& listener, AdType type);
    void OnInitialized(bool success, const std::string& error);
    void OnFailedToShow(AdType type, const std::string& error);
    void OnImpression(const Platform::AdImpression& impression);
    void EndRequest(AdWatchResult result);
    void CreateBanner();

    Event<AdType> _onAdReadyEvent;
    std::shared_ptr<Platform::AdManager> _mediationManager;
    AdCallback _currentCallback;
    std::unique_ptr<Platform::BannerView> _currentBanner;
    /// When each kind of impression was last reported.
    std::map<std::string, UtcTime> _previousImpressions;
};

} // namespace TarvexSdk::Ads
