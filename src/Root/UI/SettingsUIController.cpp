/*
 * Connects the settings panel's controls to the audio, vibration, rating and browser services.
 * `Start` binds the buttons, then loads the stored values into the sliders and the toggle before
 * it listens to them. From then on a change goes straight to the manager concerned, so there is no
 * separate step to apply or save.
 */
#include "Root/UI/SettingsUIController.h"

#include "Engine/Core/Launch.h"
#include "Platform/Browser.h"
#include "Platform/Services.h"
#include "Root/ToSdk/VibrationsManagerNew.h"
#include "Root/UI/UiClick.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Rating/RateUsManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace Root::UI {

using TarvexSdk::TarvexSdkManager;
using TarvexSdk::Audio::AudioManager;
using TarvexSdk::Metrics::MetricsManager;
using ToSdk::VibrationsManagerNew;

namespace {

// Shared by the legal pages, so that both click and report themselves by name before the browser
// opens.
void OpenPage(std::string_view name, const std::string& url) {
    PlayUiClick();
    MetricsManager::AddEvent("OpenPopUp", name);
    Services().browser->Open(url);
}

} // namespace

void SettingsUIController::Start() {
    BindButtons();
    // Each control gets its value before its listener, so that opening the panel stores nothing.
    musicSlider->SetValue(AudioManager::MusicVolume());
    // The sliders make no click, unlike the toggle, as a drag may change the value many times.
    musicSlider->onValueChanged.Add(this, &AudioManager::SetMusicVolume);
    soundSlider->SetValue(AudioManager::SoundVolume());
    soundSlider->onValueChanged.Add(this, &AudioManager::SetSoundsVolume);
    vibrationsToggle->SetOn(VibrationsManagerNew::IsVibrationsEnable());
    vibrationsToggle->onValueChanged.Add(this, [](bool on) {
        PlayUiClick();
        VibrationsManagerNew::SetVibrationsEnabled(on);
    });
}

void SettingsUIController::BindButtons() {
    rateButton->onClick.Add(this, [this] {
        PlayUiClick();
        MetricsManager::AddEvent("ShowRateUs", "Settings");
        // The rating runs as a task of this component, so the click handler doesn't wait for it.
        Run(TarvexSdk::Rating::RateUsManager::RateUs());
    });
    // The address is read at the press, not when the button is bound.
    privacyButton->onClick.Add(
        this, [] { OpenPage("PrivacyPolicy", TarvexSdkManager::SdkSettings().PrivacyPolicyUrl); });
    termsButton->onClick.Add(
        this, [] { OpenPage("TermsOfService", TarvexSdkManager::SdkSettings().TermsOfServiceUrl); });
    closeButton->onClick.Add(this, [this] {
        PlayUiClick();
        // The panel is hidden and not destroyed, so its listeners stay and `Show` can bring it
        // back.
        GetObject().SetActive(false);
    });
}

} // namespace Root::UI
