/*
 * Runs ad requests through the platform's mediation manager and turns its listener events into
 * results. Init builds the manager and wires the listeners; the outcome is posted to the main
 * thread, where a failure drops the manager again. Show stores the callback, and the first event
 * that ends the request takes it, so later events find nothing to answer. Banners have a view of
 * their own, but their impressions pass through the same filter against repeats. A null manager
 * stands for not initialized throughout.
 */
#include "TarvexSdk/Ads/MediationAdsService.h"

#include "Engine/Core/Launch.h"
#include "Engine/Core/MainThread.h"
#include "Platform/Analytics.h"
#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Display/ScreenHelper.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace TarvexSdk::Ads {
namespace {

using Metrics::MetricParameters;
using Metrics::MetricsManager;
using Platform::AdFormat;
using Platform::BannerAnchor;

AdFormat FormatOf(AdType type) {
    return type == AdType::Interstitial ? AdFormat::Interstitial : AdFormat::Rewarded;
}

std::string FormatText(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "BANNER";
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    default:
        return "NONE";
    }
}

// A value outside the enum throws, where the conditional below would otherwise place it at the
// top.
BannerAnchor AnchorOf(BannerPosition position) {
    if (position != BannerPosition::Bottom && position != BannerPosition::Up)
        throw InvalidOperationError(fmt::format("Unknown BannerPosition <{}>", int(position)));
    return position == BannerPosition::Bottom ? BannerAnchor::BottomCenter : BannerAnchor::TopCenter;
}

void ReportFailedToLoad(AdType type, Platform::AdError error) {
    MetricsManager::AddEvent("AdImpressionFailedToLoad", NameOf(type), NameOf(error));
    Log::Error("MediationAdsService",
               fmt::format("Ad <{}> failed to load, error: {}", NameOf(type), NameOf(error)));
}

// Sends one impression twice: as a metric with every value in text form, and to the platform's
// analytics with the revenue as a number.
void ReportImpression(const Platform::AdImpression& impression) {
    const MetricParameters parameters{{"ad_platform", "Mediation"},
                                      {"ad_source", std::string(NameOf(impression.network))},
                                      {"ad_format", FormatText(impression.format)},
                                      {"value", fmt::to_string(impression.revenue)},
                                      {"currency", "USD"}};
    MetricsManager::AddEvent("AdImpression", parameters);

    std::vector<Platform::AnalyticsParameter> typed;
    for (const auto& [name, text] : parameters)
        typed.push_back(name == "value" ? Platform::AnalyticsParameter{name, impression.revenue}
                                        : Platform::AnalyticsParameter{name, text});
    try {
        Services().analytics->LogEvent("ad_impression", typed);
    } catch (const std::exception&) {
        // The metric above has the same figures.
    }
}

} // namespace

bool MediationAdsService::TryInstall(std::function<void()> initializeCallback) {
    try {
        // A shared pointer has to own the service before Init, which calls weak_from_this. Without
        // an owner that weak pointer would be empty and OnInitialized would not run.
        const auto service = std::make_shared<MediationAdsService>();
        service->Init(std::move(initializeCallback));
        // Comes after Init, so that an exception there leaves the previously installed service in
        // place.
        AdsManager::SetService(service);
        return true;
    } catch (const std::exception& error) {
        Log::Error("MediationAdsInitFailed", FullText(error));
        MetricsManager::AddEvent("MediationAdsInitFailed", error.what(), FullText(error));
        return false;
    }
}

void MediationAdsService::Init(std::function<void()> initializeCallback) {
    MetricsManager::AddEvent("StartInitAdsService", "Mediation");
    Platform::AdMediation& mediation = *Services().adMediation;
    mediation.SetPrivacy(
        {.optedOutOfSale = true, .consentAccepted = true, .allowInterstitialsWhenVideoCostIsLower = true});

    // The service is held weakly: if it is gone when the outcome arrives, its part is skipped, but
    // the caller's callback still runs.
    const auto report = [self = weak_from_this(), initializeCallback](bool success,
                                                                      const std::string& error) {
        if (const auto service = self.lock())
            service->OnInitialized(success, error);
        if (initializeCallback)
            initializeCallback();
    };
    // The outcome is posted rather than handled in place, because OnInitialized may reset the
    // manager and should do so on the main thread.
    _mediationManager = mediation.BuildManager(
        {{std::string(Platform::AdMediation::PartnerDataProcessing), "LDU"}},
        [report, mainThread = MainThread::Get()](bool success, const std::string& error) {
            mainThread.Post(std::bind_front(report, success, error));
        });
    Subscribe(_mediationManager->interstitial, AdType::Interstitial);
    Subscribe(_mediationManager->rewarded, AdType::Rewarded);
    // When a closed event follows this one, the callback has already been taken, so the result
    // stays Rewarded and does not turn into Skipped.
    _mediationManager->rewarded.completed = [this] { EndRequest(AdWatchResult::Rewarded); };
}

void MediationAdsService::Show(AdType type, AdCallback callback) {
    // Stored before the show, since EndRequest answers whatever is stored. A callback that was
    // still pending is overwritten and gets no answer.
    _currentCallback = std::move(callback);
    if (_mediationManager && _mediationManager->IsReady(FormatOf(type)))
        _mediationManager->Show(FormatOf(type));
    else
        EndRequest(AdWatchResult::AdNotReady);
}

bool MediationAdsService::IsAdReady(AdType type) const {
    // Checked first, because FormatOf maps a banner to the rewarded format and the answer would be
    // about the wrong ad.
    if (type != AdType::Rewarded && type != AdType::Interstitial)
        throw InvalidOperationError(fmt::format("AdType <{}> not supported", NameOf(type)));
    return _mediationManager && _mediationManager->IsReady(FormatOf(type));
}

void MediationAdsService::Subscribe(Platform::AdManager::Listener& listener, AdType type) {
    listener.loaded = [this, type] { _onAdReadyEvent.Raise(type); };
    listener.failedToLoad = std::bind_front(ReportFailedToLoad, type);
    // The impression is counted when the ad opens, so one that is closed early counts as well.
    listener.opening = std::bind_front(&MediationAdsService::OnImpression, this);
    listener.failedToShow = std::bind_front(&MediationAdsService::OnFailedToShow, this, type);
    listener.closed = [this] { EndRequest(AdWatchResult::Skipped); };
}

void MediationAdsService::OnInitialized(bool success, const std::string& error) {
    if (success) {
        Log::Info("Success init Mediation flow");
        MetricsManager::AddEvent("SuccessInitAdsService", "Mediation");
        return;
    }
    Log::Error("Mediation", "Failed to init Mediation flow");
    MetricsManager::AddEvent("FailMediationFlow",
                             MetricParameters{{"Network", "Mediation"}, {"Error", error}});
    // From here on IsInitialized is false and Show answers AdNotReady, until another Init builds a
    // new manager. MediationRetryController relies on this to notice the failure.
    _mediationManager.reset();
}

void MediationAdsService::OnFailedToShow(AdType type, const std::string& error) {
    Log::Error("MediationAdsService", fmt::format("Ad <{}> failed to show, error: {}", NameOf(type), error));
    MetricsManager::AddEvent("AdImpressionFailedToShow", type == AdType::Interstitial ? "Inter" : "Rewarded",
                             error);
    EndRequest(AdWatchResult::Failed);
}

void MediationAdsService::OnImpression(const Platform::AdImpression& impression) {
    // Impressions that agree in network, revenue and format count as the same one; a different
    // revenue makes a new key.
    const std::string key = fmt::format("{}_{}_{}", NameOf(impression.network), impression.revenue,
                                        FormatText(impression.format));
    // A repeat within a minute is dropped and does not move the stored time. Of equal impressions
    // at 0, 40 and 65 seconds, the first and the third are reported.
    const auto previous = _previousImpressions.find(key);
    if (previous != _previousImpressions.end() && Clock::UtcNow() - previous->second < 1min)
        return;
    _previousImpressions[key] = Clock::UtcNow();
    ReportImpression(impression);
}

void MediationAdsService::EndRequest(AdWatchResult result) {
    // Taken first, since the callback may well make the next request.
    if (const AdCallback callback = std::exchange(_currentCallback, nullptr))
        callback(result);
}

// The first call creates the view, and later ones reuse it with its listener.
void MediationAdsService::ShowBanner() {
    if (_currentBanner)
        _currentBanner->SetActive(true);
    else
        CreateBanner();
}

void MediationAdsService::HideBanner() {
    if (_currentBanner)
        _currentBanner->SetActive(false);
}

// The old view goes even when there is no manager to make a new one. A position set earlier is not
// carried over here, so it has to be set again.
void MediationAdsService::RefreshBanner() {
    _currentBanner.reset();
    CreateBanner();
}

void MediationAdsService::SetBannerPosition(std::optional<BannerPosition> positionType,
                                            std::optional<Vec2> leftTopPosition) {
    if (!positionType && !leftTopPosition)
        return Log::Info("SetBannerPosition ignored, position type and position null");
    if (!_currentBanner)
        return Log::Info("SetBannerPosition ignored, current banner is null");
    // One of the two is present after the first check, so without a point the position type can be
    // dereferenced.
    if (!leftTopPosition)
        return _currentBanner->SetAnchor(AnchorOf(*positionType));
    _currentBanner->SetAnchor(BannerAnchor::TopLeft);
    const Vec2 point = Display::ScreenHelper::ConvertPositionToDpi(*leftTopPosition);
    // The converted coordinates lose their fractions: 10.7 becomes 10.
    _currentBanner->MoveTo(int(point.x), int(point.y));
}

Rect MediationAdsService::GetBannerRect() const {
    const Platform::PixelRect rect = _currentBanner ? _currentBanner->RectInPixels() : Platform::PixelRect();
    return {rect.x, rect.y, rect.width, rect.height};
}

// Both callers arrive without a current banner, so when the manager is missing there is still
// none, and the next ShowBanner tries again.
void MediationAdsService::CreateBanner() {
    if (!_mediationManager)
        return;
    _currentBanner = _mediationManager->CreateAdaptiveBanner();
    _currentBanner->SetActive(true);
    _currentBanner->listener = {.loaded = [] { Log::Info("Banner Ad Loaded"); },
                                .failed = std::bind_front(ReportFailedToLoad, AdType::Banner),
                                .impression = std::bind_front(&MediationAdsService::OnImpression, this),
                                .clicked = [] { Log::Info("Banner Ad clicked"); }};
}

} // namespace TarvexSdk::Ads
