/*
 * Brings up the SDK's services for a test and turns what they record into plain strings that are
 * easy to compare. StartSdk adds the audio objects to the current scene before it starts the audio
 * manager.
 */
#include "Support/SdkSupport.h"

#include "Content/Scenes/SdkControllers.h"
#include "Engine/Audio/AudioSource.h"
#include "TarvexSdk/Ads/MediationAdsService.h"
#include "TarvexSdk/Audio/AudioManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace Support {

using namespace TarvexSdk;

void StartSdk() {
    TarvexSdkManager::CompleteInitialization();
    Scenes::Build([] { Content::AddAudio(Scenes::Root().AddChild("TarvexSdk")); });
    // Started without being awaited, so StartSdk may return before it has finished.
    RunDetached(Audio::AudioManager::Init());
    Ads::MediationAdsService::TryInstall();
}

std::vector<std::string> QueuedMetrics() {
    std::vector<std::string> lines;
    for (const auto& event : Metrics::MetricsManager::Queued()) {
        std::string& line = lines.emplace_back(event.Type);
        // With type "A", no sub-type, value "3" and no parameters, the line is "A 3".
        for (const std::string& part : {event.SubType, event.Value, event.ParametersValue})
            line += part.empty() ? "" : " " + part;
    }
    return lines;
}

SoundLog::SoundLog() {
    AudioSource::Started().Add(
        this, [this](AudioSource&, const AudioClip& clip, float) { _names.emplace_back(clip.Name()); });
}

int SoundLog::Count(std::string_view categoryOrName) const {
    // The text itself is wanted as a clip name, along with each clip of a category so called. A
    // sound counts once even if its name is listed twice.
    std::vector<std::string_view> wanted{categoryOrName};
    for (const Audio::BaseAudio& asset : Slot<Audio::AudioResources>().assets)
        if (asset.Category == categoryOrName)
            wanted.push_back(asset.Clip.Name());
    return int(
        std::ranges::count_if(_names, [&](const std::string& name) { return Contains(wanted, name); }));
}

} // namespace Support
