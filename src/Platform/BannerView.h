#pragma once

#include "Platform/AdImpression.h"

#include <functional>

namespace Platform {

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

} // namespace Platform
