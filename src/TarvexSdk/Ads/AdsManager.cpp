/*
 * Forwards ad requests to the one installed service and carries the result back to the caller. A
 * request bundles the type, the owner's lifeline, the callback and the invoker, so it can outlive
 * the call that made it. It first passes a check for a service, then goes out once or in a
 * repeating task, and its delivery raises the watch event before answering. The service and the
 * events share one state slot.
 */
#include "TarvexSdk/Ads/AdsManager.h"

#include "TarvexSdk/Metrics/MetricsManager.h"

namespace TarvexSdk::Ads {
namespace {

using Metrics::MetricsManager;

struct State {
    std::shared_ptr<IAdsService> _adsService;
    Event<AdType> adWatchEvent;
    Event<> onShowAtTracking;
};

struct Request {
    AdType type;
    Lifeline owner;
    AdCallback callback;
    std::string invoker;

    void Answer(AdWatchResult result) const {
        if (callback && owner.IsAlive())
            callback(result);
    }

    // The event does not depend on the owner, unlike the answer: it is raised even after the owner
    // is destroyed.
    void Deliver(AdWatchResult result) const {
        if (result != AdWatchResult::AdNotReady)
            AdsManager::AdWatchEvent().Raise(type);
        Answer(result);
    }
};

void ReportNoService(std::string_view text) {
    MetricsManager::AddEvent("Error", text);
    Log::Info("AdsManager", text);
}

/// False when there is no service, which has then been answered.
bool Begin(const Request& request) {
    if (!AdsManager::GetAdsService()) {
        ReportNoService("AdsService is null, video will be skipped. Call SetService before use.");
        request.Answer(AdWatchResult::Failed);
        return false;
    }
    MetricsManager::AddEvent("ShowAd", NameOf(request.type), request.invoker);
    return true;
}

Task<> Repeat(Request request, CancellationToken token, float delayBetweenTry, int tryCounts) {
    // Shared with the callbacks given to the service, which may run after this task has ended.
    // AdNotReady doubles as the mark for no result yet.
    const auto result = std::make_shared<AdWatchResult>(AdWatchResult::AdNotReady);
    const auto isWaiting = [&] { return *result == AdWatchResult::AdNotReady; };
    const auto isCancelled = [&] { return token.IsCancelled() || !request.owner.IsAlive(); };
    int attempt = 0;
    // The count is checked after the body. With tryCounts at 5, attempt is 6 after the sixth
    // request and 6 <= 5 ends the loop; at 2 seconds each, that is about 12 seconds of waiting.
    do {
        AdsManager::GetAdsService()->Show(request.type, [result](AdWatchResult answer) {
            if (answer != AdWatchResult::AdNotReady)
                *result = answer;
        });
        if (isWaiting())
            co_await Delay(delayBetweenTry);
    } while (++attempt <= tryCounts && isWaiting() && !isCancelled());

    // Cancellation matters only while there is no result, so an ad that was already watched still
    // raises its event.
    if (isWaiting() && isCancelled())
        co_return;
    // Running out of tries is delivered too: the callback gets AdNotReady, and no watch event is
    // raised.
    if (isWaiting())
        MetricsManager::AddEvent("AdNotReadyAfterAllTries", NameOf(request.type), request.invoker);
    request.Deliver(*result);
}

} // namespace

void AdsManager::SetService(std::shared_ptr<IAdsService> service) {
    Slot<State>()._adsService = std::move(service);
}

// The slot keeps the ownership, so the pointer should not be kept across a SetService call.
IAdsService* AdsManager::GetAdsService() {
    return Slot<State>()._adsService.get();
}

bool AdsManager::IsInitialized() {
    return GetAdsService() && GetAdsService()->IsInitialized();
}

bool AdsManager::IsAdReady(AdType type) {
    return IsInitialized() && GetAdsService()->IsAdReady(type);
}

void AdsManager::Show(AdType type, const Object* owner, AdCallback callback, std::string_view invoker) {
    // The owner is dereferenced here and must not be null. The invoker is copied, as its text may
    // be gone by the time of the answer.
    const Request request{type, owner->Life(), std::move(callback), std::string(invoker)};
    if (Begin(request))
        GetAdsService()->Show(type, [request](AdWatchResult result) { request.Deliver(result); });
}

void AdsManager::ShowWithRepeat(AdType type, const Object* owner, AdCallback callback,
                                std::string_view invoker, CancellationToken cancellationToken,
                                float delayBetweenTry, int tryCounts) {
    const Request request{type, owner->Life(), std::move(callback), std::string(invoker)};
    if (Begin(request))
        RunDetached(Repeat(request, std::move(cancellationToken), delayBetweenTry, tryCounts));
}

Event<AdType>& AdsManager::AdWatchEvent() {
    return Slot<State>().adWatchEvent;
}

Event<>& AdsManager::OnShowAtTracking() {
    return Slot<State>().onShowAtTracking;
}

// Only showing reports a missing service; the other banner calls then do nothing.
void AdsManager::ShowBanner() {
    if (IAdsService* service = GetAdsService())
        service->ShowBanner();
    else
        ReportNoService("AdsService is null, banner will be skipped. Call SetService before use.");
}

void AdsManager::HideBanner() {
    if (IAdsService* service = GetAdsService())
        service->HideBanner();
}

void AdsManager::RefreshBanner() {
    if (IAdsService* service = GetAdsService())
        service->RefreshBanner();
}

void AdsManager::SetBannerPosition(std::optional<BannerPosition> positionType,
                                   std::optional<Vec2> leftTopPosition) {
    if (IAdsService* service = GetAdsService())
        service->SetBannerPosition(positionType, leftTopPosition);
}

Rect AdsManager::GetBannerRect() {
    return GetAdsService() ? GetAdsService()->GetBannerRect() : Rect();
}

} // namespace TarvexSdk::Ads
