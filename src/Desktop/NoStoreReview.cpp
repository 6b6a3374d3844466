/*
 * Supplies a review manager whose request and launch both report StoreNotFound through their
 * callbacks before returning.
 */
#include "Desktop/NoStoreReview.h"

namespace Desktop {

// The manager belongs to the caller and holds no link to this object, so it may outlive it.
std::unique_ptr<Platform::ReviewManager> NoStoreReview::CreateManager() {
    using Platform::ReviewError;
    struct Manager : Platform::ReviewManager {
        void RequestReviewFlow(std::function<void(ReviewError, Platform::ReviewInfo)> done) override {
            done(ReviewError::StoreNotFound, {});
        }
        void LaunchReviewFlow(const Platform::ReviewInfo&, std::function<void(ReviewError)> done) override {
            done(ReviewError::StoreNotFound);
        }
    };
    return std::make_unique<Manager>();
}

} // namespace Desktop
