/*
 * Plays ads on a demo screen, with the supply deciding whether they are ready, missing or fail to
 * show. A shown ad goes from Show through a posted Open to End, which reports the next one as
 * loaded. The callbacks hold a shared pointer to the manager, so it outlives an ad in progress.
 */
#include "Desktop/DemoAdMediation.h"

#include "Desktop/DemoBanner.h"
#include "Engine/Core/MainThread.h"

namespace Desktop {
namespace {

using Platform::AdFormat;

class DemoAdManager : public Platform::AdManager, public std::enable_shared_from_this<DemoAdManager> {
public:
    DemoAdManager(AdSupply supply, Translator translate)
        : _supply(supply), _translate(std::move(translate)) {}

    // Fail counts as ready too: the ad is reported as loaded, and the failure comes only in Open.
    bool IsReady(AdFormat) const override { return _supply != AdSupply::None; }

    void Show(AdFormat format) override {
        // The exchange returns the old flag, so a second Show before the first has ended or failed
        // is dropped without a word to the listener.
        if (!std::exchange(_isShowing, true))
            Engine::MainThread::Get().Post(std::bind_front(&DemoAdManager::Open, shared_from_this(), format));
    }

    std::unique_ptr<Platform::BannerView> CreateAdaptiveBanner() override {
        return std::make_unique<DemoBanner>(_translate.text("demo-ad.headline").value_or(""));
    }

    void Load(AdFormat format) {
        if (IsReady(format))
            ListenerOf(format).loaded();
    }

private:
    void Open(AdFormat format) {
        if (_supply == AdSupply::Fail) {
            _isShowing = false;
            return ListenerOf(format).failedToShow("The demo ad was told to fail");
        }
        ListenerOf(format).opening({.format = format});
        Engine::Slot<DemoAdScreen>().Open(_translate,
                                          std::bind_front(&DemoAdManager::End, shared_from_this(), format));
    }

    void End(AdFormat format, bool watched) {
        // Cleared before the listeners are called, so that one of them can ask for another ad.
        _isShowing = false;
        if (watched && format == AdFormat::Rewarded)
            rewarded.completed();
        ListenerOf(format).closed();
        Load(format);
    }

    AdSupply _supply;
    Translator _translate;
    bool _isShowing = false;
};

} // namespace

std::shared_ptr<Platform::AdManager> DemoAdMediation::BuildManager(const Extras&,
                                                                   InitializationListener listener) {
    const auto manager = std::make_shared<DemoAdManager>(_supply, _translate);
    // Initialization is reported before the first loads.
    Engine::MainThread::Get().Post([manager, listener = std::move(listener)] {
        listener(true, {});
        manager->Load(AdFormat::Interstitial);
        manager->Load(AdFormat::Rewarded);
    });
    return manager;
}

} // namespace Desktop
