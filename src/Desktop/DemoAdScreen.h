#pragma once

#include "Engine/Core/System.h"
#include "Engine/Prelude.h"
#include "Engine/Text/Font.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Desktop {

/// The game's current language.
struct Translator {
    std::function<std::optional<std::string>(std::string_view key)> text;
    /// May be empty.
    std::function<Engine::Font()> font;
};

/// The full-screen ad that the desktop shows in place of a real one. The game is paused under it, and it
/// closes by itself when it has been watched to its end. Lives in a slot.
class DemoAdScreen : public Engine::System {
public:
    static constexpr float Length = 5;

    /// `onClosed` is told whether the ad was watched to its end, once the game runs again.
    void Open(const Translator& translate, std::function<void(bool watched)> onClosed);

private:
    void PausedFrame(float realSeconds) override;

    void Build(const Translator& translate);
    void ShowProgress();
    void Close(bool watched);

    std::function<void(bool)> _onClosed;
    float _elapsed = 0;
    Engine::Ref<Engine::SceneObject> _screen;
    Engine::Ref<Engine::SceneObject> _rays;
    Engine::Ref<Engine::SceneObject> _hotDog;
    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::Label> _countdown;
};

} // namespace Desktop
