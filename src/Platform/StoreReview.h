#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

enum class ReviewError { NoError = 0, RequestFailed = 1, LaunchFailed = 2, StoreNotFound = 3 };

std::string_view NameOf(ReviewError error);

/// The store's permission to show its review dialog once.
struct ReviewInfo {
    std::string token;
};

/// One run of the review flow. Each operation answers once, on the main thread, during the call or later.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;

    virtual void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) = 0;
    /// The answer does not tell whether the player rated, or even saw the dialog.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> done) = 0;
};

/// The store's in-app review service.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
};

} // namespace Platform
