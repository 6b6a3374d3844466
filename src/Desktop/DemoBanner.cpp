/*
 * Paints a strip with a line of text as a scene layer and puts it back whenever a scene change
 * removes it. The banner holds text, place and visibility, and the layer reads them at each paint,
 * so a change needs no further call.
 */
#include "Desktop/DemoBanner.h"

#include "Engine/Canvas/Painter.h"
#include "Engine/Canvas/ScreenLayer.h"
#include "Engine/Core/Launch.h"

namespace Desktop {

using namespace Engine;

class DemoBanner::Layer : public ScreenLayer {
public:
    explicit Layer(const DemoBanner& banner) : _banner(banner), _bannerLife(banner.Life()) {
        sortOrder = 10000;
    }

    void Paint(Painter& painter) override {
        // The layer can outlive its banner, so the lifeline is asked before _banner is touched.
        if (!_bannerLife.Exists() || !_banner._isActive)
            return;
        const auto [x, y, width, height] = _banner._rect;
        // _rect counts from the top, painting from the bottom: on a screen 1200 high, y 1100 and
        // height 100 give 0.
        const Rect rect{x, ScreenSize().y - y - height, width, height};
        painter.PaintBox(rect, Color::Hex(0x8b5cf6));
        painter.PaintText(rect, _banner._text, {.size = height * 0.45f, .outline = 0.1f});
    }

    SceneObject* HitTest(Vec2) override { return nullptr; }
    std::vector<Vec2> PressPoints(std::string_view) override { return {}; }

private:
    const DemoBanner& _banner;
    Lifeline _bannerLife;
};

// The height keeps the proportion 50 to 320: a width of 540 gives 84.375, rounded to 84.
DemoBanner::DemoBanner(std::string text)
    : _text(std::move(text)), _rect{0, 0, ScreenSize().x, std::round(ScreenSize().x * 50 / 320)} {
    DemoBanner::SetAnchor(Platform::BannerAnchor::BottomCenter);
    RunOwned(*this, StayOnScreen());
}

void DemoBanner::SetAnchor(Platform::BannerAnchor anchor) {
    _rect.x = 0;
    _rect.y = anchor == Platform::BannerAnchor::BottomCenter ? ScreenSize().y - _rect.height : 0;
}

void DemoBanner::MoveTo(int x, int y) {
    _rect.x = float(x);
    _rect.y = float(y);
}

Task<> DemoBanner::StayOnScreen() {
    // A listener can be set only after the constructor has returned, so the reports wait a frame.
    co_await NextFrame();
    listener.loaded();
    listener.impression({.format = Platform::AdFormat::Banner});
    while (true) {
        const Ref<Layer> layer = Scenes::Root().AddChild("DemoBanner").Add<Layer>(*this);
        co_await WaitUntil([&] { return !layer; });
    }
}

} // namespace Desktop
