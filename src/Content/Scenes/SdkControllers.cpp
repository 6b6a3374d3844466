/*
 * Hangs the SDK's controllers on one child of the scene root and sets up sound there.
 * AddSdkControllers adds them in a fixed order and ends with AddAudio, which also works alone for
 * a scene that needs only sound. The audio controller gets one mixer and two sources, one for
 * effects and one for music.
 */
#include "Content/Scenes/SdkControllers.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "TarvexSdk/Ads/MediationRetryController.h"
#include "TarvexSdk/Audio/AudioController.h"
#include "TarvexSdk/Metrics/GlobalExceptionController.h"
#include "TarvexSdk/Metrics/MetricsController.h"
#include "TarvexSdk/Mmp/AttributionController.h"
#include "TarvexSdk/Progress/ProgressManagerController.h"
#include "TarvexSdk/Pushes/PushesController.h"

namespace Content {

using namespace TarvexSdk;

SceneObject& AddSdkControllers(SceneObject& root, std::string_view music) {
    SceneObject& sdk = root.AddChild("TarvexSdk");
    sdk.Add<Metrics::GlobalExceptionController>();
    sdk.Add<Progress::ProgressManagerController>();
    sdk.Add<Metrics::MetricsController>().SceneName = Scenes::ActiveName();
    sdk.Add<Ads::MediationRetryController>();
    sdk.Add<Mmp::AttributionController>();
    sdk.Add<Pushes::PushesController>();
    AddAudio(sdk, music);
    return sdk;
}

void AddAudio(SceneObject& holder, std::string_view music) {
    // The asset list sits in a shared slot, so it is filled only while empty; a later call finds
    // it ready and skips this.
    if (auto& assets = Slot<Audio::AudioResources>().assets; assets.empty())
        assets = Sounds::SoundAssets();

    auto& controller = holder.Add<Audio::AudioController>();
    controller.defaultSceneMusic = music;
    controller.audioMixer = holder.Add<AudioMixer>();
    // The effects source names no group and so falls to this one; the music source sets its own
    // below.
    controller.audioMixer->defaultGroup = Audio::AudioManager::SoundParameter;
    // The recipes leave room for a heap of sounds at once; at full volume the game is heard as loud as the
    // phone games beside it.
    controller.audioMixer->masterDecibels = 5.5f;
    controller.soundAudioSource = holder.AddChild("Sounds").Add<AudioSource>();
    controller.musicAudioSource = holder.AddChild("Music").Add<AudioSource>();
    controller.musicAudioSource->outputGroup = Audio::AudioManager::MusicParameter;
    controller.musicAudioSource->fadeOutSeconds = 1.2f;
}

} // namespace Content
