#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

enum class AdFormat { Banner, Interstitial, Rewarded, Other };

/// Who supplied an ad.
enum class AdNetwork { House, Partner };

/// Why an ad did not load.
enum class AdError { Internal, NoConnection, NoFill };

std::string_view NameOf(AdNetwork network);
std::string_view NameOf(AdError error);

struct AdImpression {
    /// In US dollars.
    double revenue = 0;
    AdNetwork network = AdNetwork::House;
    AdFormat format = AdFormat::Other;
};

/// In pixels, from the top left of the screen.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class BannerAnchor { TopLeft, TopCenter, BottomCenter };

/// A banner on the screen. Destroying the view disposes of the banner.
class BannerView {
public:
    struct Listener {
        std::function<void()> loaded = [] {};
        std::function<void(AdError)> failed = [](AdError) {};
        std::function<void(const AdImpression&)> impression = [](const AdImpression&) {};
        std::function<void()> clicked = [] {};
    };

    Listener listener;

    virtual ~BannerView() = default;

    virtual void SetActive(bool active) = 0;
    virtual void SetAnchor(BannerAnchor anchor) = 0;
    /// Moves the banner's top left corner, in density-independent pixels.
    virtual void MoveTo(int x, int y) = 0;
    virtual PixelRect RectInPixels() const = 0;
};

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

struct AdPrivacySettings {
    /// The user's status under California's privacy law.
    bool optedOutOfSale = false;
    bool consentAccepted = false;
    bool allowInterstitialsWhenVideoCostIsLower = false;

    bool operator==(const AdPrivacySettings&) const = default;
};

/// The service that gathers ads from many networks.
class AdMediation {
public:
    /// Options that are passed on to single networks.
    using Extras = std::map<std::string, std::string>;
    using InitializationListener = std::function<void(bool success, const std::string& error)>;

    /// The extra that tells the partner network how it may process the player's data.
    static constexpr std::string_view PartnerDataProcessing = "partner_data_processing";

    virtual ~AdMediation() = default;

    /// Holds for the managers that are built afterwards.
    virtual void SetPrivacy(const AdPrivacySettings& settings) = 0;
    /// Returns at once. The listener is called later, from any thread.
    virtual std::shared_ptr<AdManager> BuildManager(const Extras& extras,
                                                    InitializationListener listener) = 0;
};

} // namespace Platform
