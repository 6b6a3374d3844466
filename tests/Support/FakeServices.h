/*
 * Stands in for the platform's services in tests. Each fake keeps what it was called with in
 * public fields, and takes its answers from other public fields that a test sets beforehand or
 * from callbacks that the test fires later. FakeServices owns one of each through shared pointers
 * and hands the same objects to every engine it is asked to serve, so records and counters carry
 * on across a restart.
 */
#pragma once

#include "Platform/AdMediation.h"
#include "Platform/Analytics.h"
#include "Platform/Attribution.h"
#include "Platform/Browser.h"
#include "Platform/Clipboard.h"
#include "Platform/Haptics.h"
#include "Platform/Notifications.h"
#include "Platform/OnlineServices.h"
#include "Platform/Services.h"
#include "Platform/StoreReview.h"

#include <stdexcept>

/// Outside services that note what they are asked, and answer as a test tells them to.
namespace Support {

struct FakeOnlineServices : Platform::OnlineServices {
    /// When false, the test answers through `pending`.
    bool answersAtOnce = true;
    // Kept even when the answer was given at once, so a test can call it again. It is empty until
    // Initialize has run.
    Completion pending;

    void Initialize(Completion done) override {
        pending = std::move(done);
        if (answersAtOnce)
            pending(std::nullopt);
    }
};

struct FakeAnalytics : Platform::Analytics {
    struct LoggedEvent {
        std::string name;
        std::vector<Platform::AnalyticsParameter> parameters;
    };

    // The answer that the dependency check hands to its callback.
    Platform::DependencyStatus status = Platform::DependencyStatus::Available;
    /// Makes the dependency check and every event throw.
    bool isBroken = false;
    bool collectsCrashes = false;
    bool exceptionsAreFatal = false;
    std::vector<LoggedEvent> events;
    Platform::AnalyticsApp app;

    void CheckAndFixDependencies(std::function<void(Platform::DependencyStatus)> done) override {
        // Throws before the callback is called, so a broken service never reports a status.
        FailIfBroken();
        done(status);
    }
    Platform::AnalyticsApp& DefaultApp() override { return app; }
    void SetCrashCollectionEnabled(bool enabled) override { collectsCrashes = enabled; }
    void SetUncaughtExceptionsFatal(bool fatal) override { exceptionsAreFatal = fatal; }
    void LogEvent(std::string_view name,
                  const std::vector<Platform::AnalyticsParameter>& parameters) override {
        FailIfBroken();
        // The name is copied because a string_view need not outlive the call. A broken service
        // throws first, so a failed event leaves no record.
        events.push_back({std::string(name), parameters});
    }

    void FailIfBroken() const {
        if (isBroken)
            throw std::runtime_error("analytics is broken");
    }
};

// Plays both the service and the client it hands out, so everything set on the client can be read
// from this one object.
struct FakeAttribution : Platform::Attribution, Platform::AttributionClient {
    std::string apiKey;
    std::string userId;
    bool cachesEvents = false;
    Platform::AppStore store = Platform::AppStore::Unspecified;
    // A count and not a flag, so that a second connection can be told from the first.
    int connections = 0;

    Platform::AttributionClient& InstanceFor(const std::string& key) override {
        // Keeps just the latest key; a second key gets the same client, with its settings
        // unchanged.
        apiKey = key;
        return *this;
    }
    void SetCustomerUserId(const std::string& id) override { userId = id; }
    void SetEventCaching(bool enabled) override { cachesEvents = enabled; }
    void SetAppStore(Platform::AppStore value) override { store = value; }
    void Connect() override { ++connections; }
};

// Presets and plain vibrations go into separate lists, each in the order of its calls; the order
// between the two kinds is not kept.
struct FakeHaptics : Platform::Haptics {
    int initializations = 0;
    std::vector<Platform::HapticPreset> played;
    std::vector<std::chrono::milliseconds> vibrations;

    void Initialize() override { ++initializations; }
    void Play(Platform::HapticPreset preset) override { played.push_back(preset); }
    void Vibrate(std::chrono::milliseconds duration) override { vibrations.push_back(duration); }
};

struct FakeBrowser : Platform::Browser {
    std::vector<std::string> opened;

    void Open(const std::string& url) override { opened.push_back(url); }
};

struct FakeClipboard : Platform::Clipboard {
    // The latest text alone; an earlier one is overwritten.
    std::string text;

    void SetText(const std::string& value) override { text = value; }
};

struct FakeNotifications : Platform::Notifications {
    std::vector<Platform::NotificationChannel> channels;
    /// Each with the id of its channel.
    std::vector<std::pair<Platform::Notification, std::string>> scheduled;
    // The notification that the app was opened from, as set by a test. Reading it does not clear
    // it, so each call to LastIntent gives the same answer.
    std::optional<Platform::NotificationIntent> tapped;

    void RegisterChannel(const Platform::NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    // Leaves the channels registered, so the list of scheduled notifications holds what was sent
    // since the last cancel.
    void CancelAll() override { scheduled.clear(); }
    void Send(const Platform::Notification& notification, const std::string& channelId) override {
        scheduled.emplace_back(notification, channelId);
    }
    std::optional<Platform::NotificationIntent> LastIntent() override { return tapped; }
};

struct FakeStoreReview : Platform::StoreReview {
    Platform::ReviewError requestAnswer = Platform::ReviewError::NoError;
    Platform::ReviewError launchAnswer = Platform::ReviewError::NoError;
    int requests = 0;
    /// The token that each launch was given.
    std::vector<std::string> launches;

    // Keeps no state of its own: answers and records live in the store it refers to, which must
    // therefore outlive it.
    struct Manager : Platform::ReviewManager {
        FakeStoreReview& store;

        explicit Manager(FakeStoreReview& store) : store(store) {}
        void
        RequestReviewFlow(std::function<void(Platform::ReviewError, Platform::ReviewInfo)> done) override {
            // The count goes up before it is used, so the first token is "token 1". It belongs to
            // the store, so a second manager carries on with the next number. A token is handed
            // over even when the answer is an error.
            done(store.requestAnswer, {"token " + std::to_string(++store.requests)});
        }
        void LaunchReviewFlow(const Platform::ReviewInfo& info,
                              std::function<void(Platform::ReviewError)> done) override {
            // Noted before the answer is given, so a launch that ends in an error is on record
            // too.
            store.launches.push_back(info.token);
            done(store.launchAnswer);
        }
    };

    std::unique_ptr<Platform::ReviewManager> CreateManager() override {
        return std::make_unique<Manager>(*this);
    }
};

/// The mediation service and its one manager. A shown ad stays open until the test ends it.
struct FakeAdMediation : Platform::AdMediation,
                         Platform::AdManager,
                         std::enable_shared_from_this<FakeAdMediation> {
    struct Banner : Platform::BannerView {
        bool isActive = false;
        Platform::BannerAnchor anchor = Platform::BannerAnchor::BottomCenter;
        Platform::PixelRect rect{0, 0, 320, 50};

        void SetActive(bool active) override { isActive = active; }
        void SetAnchor(Platform::BannerAnchor value) override { anchor = value; }
        // Moves the corner and keeps the size, which starts at 320 by 50.
        void MoveTo(int x, int y) override { rect = {float(x), float(y), rect.width, rect.height}; }
        Platform::PixelRect RectInPixels() const override { return rect; }
    };

    /// Makes building a manager throw.
    bool isBroken = false;
    // One answer for every ad format.
    bool hasAd = true;
    Platform::AdPrivacySettings privacy;
    Extras extras;
    /// Call it to report how the newest initialisation went.
    InitializationListener initialized;
    int builds = 0;
    std::vector<Platform::AdFormat> shown;
    /// The newest banner; the service under test owns it.
    Banner* banner = nullptr;

    /// These end the rewarded ad that is showing.
    void WatchToEnd() {
        // Completion has to be reported before closing: a close without it is how Skip says that
        // no reward was earned.
        rewarded.completed();
        rewarded.closed();
    }
    void Skip() { rewarded.closed(); }
    void FailToShow() { rewarded.failedToShow("no video"); }

    void SetPrivacy(const Platform::AdPrivacySettings& settings) override { privacy = settings; }
    std::shared_ptr<AdManager> BuildManager(const Extras& given, InitializationListener listener) override {
        if (isBroken)
            throw std::runtime_error("mediation is broken");
        // Comes after the throw, so failed attempts are not counted.
        ++builds;
        extras = given;
        // The listener is stored and not called, so initialisation stays open until the test
        // reports a result.
        initialized = std::move(listener);
        // Needs this object to be owned by a shared_ptr already, as it is in FakeServices; on a
        // plain local object it would throw std::bad_weak_ptr.
        return shared_from_this();
    }
    bool IsReady(Platform::AdFormat) const override { return hasAd; }
    void Show(Platform::AdFormat format) override { shown.push_back(format); }
    std::unique_ptr<Platform::BannerView> CreateAdaptiveBanner() override {
        auto view = std::make_unique<Banner>();
        // Noted before ownership passes to the caller. The pointer dangles once the caller
        // destroys the view, and a later banner replaces it.
        banner = view.get();
        return view;
    }
};

/// One of each, on an Android phone.
struct FakeServices {
    Platform::Device device{.platformName = "Android",
                            .model = "Test phone",
                            .name = "Tester's phone",
                            .operatingSystem = "Android 14",
                            .dpi = 320};
    std::shared_ptr<FakeOnlineServices> onlineServices = std::make_shared<FakeOnlineServices>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
    std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
    std::shared_ptr<FakeAdMediation> ads = std::make_shared<FakeAdMediation>();
    std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    std::shared_ptr<FakeStoreReview> storeReview = std::make_shared<FakeStoreReview>();
    std::shared_ptr<FakeBrowser> browser = std::make_shared<FakeBrowser>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();

    Platform::Services ForEngine() const {
        // The order must match that of Platform::Services. The pointers are shared, so the test
        // goes on seeing what the engine does to them.
        return {device, onlineServices, analytics,   attribution, haptics,
                ads,    notifications,  storeReview, browser,     clipboard};
    }
};

} // namespace Support
