/*
 * Keeps the rating answers as flags in the preference store and runs the review dialog in two
 * steps: request a review, then launch it with the information received. Each step hands a
 * receiver to the store service and waits for its answer; an error goes to both the metrics and
 * the log.
 */
#include "TarvexSdk/Rating/RateUsManager.h"

#include "Engine/Async/Answer.h"
#include "Engine/Core/Launch.h"
#include "Platform/StoreReview.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace TarvexSdk::Rating {
namespace {

using Metrics::MetricsManager;
using Platform::ReviewError;
using Progress::ProgressManager;

constexpr std::string_view RatedKey = "x_rated";
constexpr std::string_view DontShowKey = "x_rate_dont_show";

void StoreAnswer(std::string_view key) {
    ProgressManager::SetInt(key, 1);
    // Saved at once, so that the answer survives if the application ends during the dialog.
    ProgressManager::Save();
}

void Report(std::string_view step, ReviewError error) {
    MetricsManager::AddEvent("InAppReviewError", step, NameOf(error));
    Log::Error("InAppReviewError", NameOf(error));
}

} // namespace

bool RateUsManager::IsRated() {
    return ProgressManager::GetInt(RatedKey) == 1;
}

bool RateUsManager::IsDontShowRateUs() {
    return ProgressManager::GetInt(DontShowKey) == 1;
}

void RateUsManager::SetRated() {
    StoreAnswer(RatedKey);
}

void RateUsManager::DontShowRateUs() {
    StoreAnswer(DontShowKey);
}

Task<> RateUsManager::RateUs() {
    SetRated();
    co_await RateUsInStore();
}

Task<> RateUsManager::RateUsInStore() {
    // Counted on every platform, also where no dialog follows.
    MetricsManager::AddEvent("StartStoreReviewFlow");
    if (!Services().device.IsAndroid())
        co_return;
    const auto manager = Services().storeReview->CreateManager();

    Answer<ReviewError, Platform::ReviewInfo> request;
    manager->RequestReviewFlow(request.Receiver());
    const auto [requestError, info] = co_await request.Received();
    // The info is of use only without an error, so the flow ends here otherwise.
    if (requestError != ReviewError::NoError)
        co_return Report("RequestFlow", requestError);

    Answer<ReviewError> launch;
    manager->LaunchReviewFlow(info, launch.Receiver());
    if (const auto [launchError] = co_await launch.Received(); launchError != ReviewError::NoError)
        Report("LaunchFlow", launchError);
}

} // namespace TarvexSdk::Rating
