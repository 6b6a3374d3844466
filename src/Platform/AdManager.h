#pragma once

#include "Platform/BannerView.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform {

/// Loads and shows ads. Its listeners are called on the main thread, never during one of its own calls.
class AdManager {
public:
    /// What becomes of the full-screen ads of one format.
    struct Listener {
        std::function<void()> loaded = [] {};
        std::function<void(AdError)> failedToLoad = [](AdError) {};
        std::function<void(const AdImpression&)> opening = [](const AdImpression&) {};
        std::function<void(const std::string& error)> failedToShow = [](const std::string&) {};
        /// A rewarded ad was watched to its end. `closed` follows.
        std::function<void()> completed = [] {};
        std::function<void()> closed = [] {};
    };

    Listener interstitial;
    Listener rewarded;

    virtual ~AdManager() = default;

    virtual bool IsReady(AdFormat format) const = 0;
    /// The game is paused for as long as the ad is on the screen.
    virtual void Show(AdFormat format) = 0;
    /// A banner as wide as the screen, and as high as suits that width.
    virtual std::unique_ptr<BannerView> CreateAdaptiveBanner() = 0;

protected:
    Listener& ListenerOf(AdFormat format) {
        return format == AdFormat::Interstitial ? interstitial : rewarded;
    }
};

} // namespace Platform
