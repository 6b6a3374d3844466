#pragma once

#include "Engine/Http/Http.h"
#include "Support/EngineTest.h"
#include "Support/LoopbackServer.h"
#include "TarvexSdk/TarvexSdkManager.h"

/// An engine whose SDK has started, and talks to two real servers on this machine.
class OnlineTest : public EngineTest {
protected:
    OnlineTest() {
        frameSeconds = 0.1;
        geolocation.Answer(200, R"({"country_name": "Germany", "city": "Bonn", "country_code_iso3": "DEU"})");
        StartOnline();
    }

    /// Call it again after a restart.
    void StartOnline() {
        TarvexSdk::TarvexSdkManager::SetSdkSettings({.AppId = "test.app",
                                                     .MetricsUrl = metrics.Url() + "/metrics/",
                                                     .GeolocationUrl = geolocation.Url()});
        TarvexSdk::TarvexSdkManager::CompleteInitialization();
    }

    /// Lets frame time pass, but never past a transfer that is running.
    void WaitOnline(double seconds) {
        for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
            Frame();
            Http::FinishTransfers();
        }
    }

    Support::LoopbackServer metrics;
    Support::LoopbackServer geolocation;
};
