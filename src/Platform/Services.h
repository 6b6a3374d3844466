#pragma once

#include "Platform/Device.h"

#include <memory>

namespace Platform {

class AdMediation;
class Analytics;
class Attribution;
class Browser;
class Clipboard;
class Haptics;
class Notifications;
class OnlineServices;
class StoreReview;

/// The device and the outside services, as whoever starts the engine provides them: all of them.
struct Services {
    Device device;
    std::shared_ptr<OnlineServices> onlineServices;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<AdMediation> adMediation;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<StoreReview> storeReview;
    std::shared_ptr<Browser> browser;
    std::shared_ptr<Clipboard> clipboard;
};

} // namespace Platform
