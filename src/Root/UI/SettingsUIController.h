#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Toggle.h"
#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::UI {

/// The volumes, the vibration switch, and the ways to the store's rating and to the legal pages.
class SettingsUIController : public TarvexSdk::SceneSingleton<SettingsUIController> {
public:
    Ref<Button> rateButton;
    Ref<Button> privacyButton;
    Ref<Button> termsButton;
    Ref<Button> closeButton;
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    Ref<Toggle> vibrationsToggle;

    void Show() { GetObject().SetActive(true); }

private:
    void Start() override;
    void BindButtons();
};

} // namespace Root::UI
