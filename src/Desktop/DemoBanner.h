#pragma once

#include "Engine/Prelude.h"
#include "Platform/AdMediation.h"

namespace Desktop {

/// The strip that the desktop shows in place of a banner ad. It stays up from scene to scene.
class DemoBanner : public Platform::BannerView, private Engine::Object {
public:
    explicit DemoBanner(std::string text);

    void SetActive(bool active) override { _isActive = active; }
    void SetAnchor(Platform::BannerAnchor anchor) override;
    void MoveTo(int x, int y) override;
    Platform::PixelRect RectInPixels() const override { return _rect; }

private:
    class Layer;

    Engine::Task<> StayOnScreen();

    std::string _text;
    bool _isActive = false;
    Platform::PixelRect _rect;
};

} // namespace Desktop
