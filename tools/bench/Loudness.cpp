/*
 * Measures how loud the game is in play, and how far its answers to a touch stand above the music.
 * For the first, the game runs on a loopback device, and after each frame the sound of that frame
 * is captured and fed to one meter. For the second, which comes after the game has quit, the clips
 * are rendered by themselves at their volumes in the game and measured without it. Both ways go
 * through the same meter class and end in one set of findings.
 */
#include "Content/Sounds/Clips.h"
#include "Content/Sounds/SoundAssets.h"
#include "Content/Sounds/Sources.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Slot.h"
#include "Root/Audio/SoundCategories.h"
#include "bench/Trial.h"
#include "drive/Driver.h"
#include "drive/Purchases.h"

#include <ebur128.h>
#include <fmt/format.h>

#include <cmath>
#include <iostream>

namespace Bench {

using namespace Engine;
namespace Clips = Content::Sounds::Clips;

namespace {

/// A loudness meter of two channels at the engine's rate, as broadcasters and the stores measure.
class Meter {
public:
    // The mode settles what may be asked later: `Integrated` needs EBUR128_MODE_I and `TruePeak`
    // needs EBUR128_MODE_TRUE_PEAK, while either of them includes what `Momentary` needs.
    explicit Meter(int mode) : _state(ebur128_init(2, SampleRate, mode)) {
        if (!_state)
            throw std::runtime_error("the loudness meter cannot be made");
    }
    ~Meter() { ebur128_destroy(&_state); }
    // A copy would destroy the same state a second time.
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;

    void Add(const Samples& sound) {
        const Samples stereo = Stereo(sound);
        // The library counts frames, not values: 960 values of stereo are 480 frames.
        ebur128_add_frames_float(_state, stereo.values.data(), stereo.FrameCount());
    }

    double Integrated() const { return Read(ebur128_loudness_global); }
    double Momentary() const { return Read(ebur128_loudness_momentary); }

    /// In decibels of full scale, over both channels.
    double TruePeak() const {
        double peak = 0;
        for (unsigned channel = 0; channel < 2; ++channel) {
            double value = 0;
            ebur128_true_peak(_state, channel, &value);
            peak = std::max(peak, value);
        }
        // The floor keeps silence from becoming the logarithm of zero: it reads as -180 dB. A peak
        // of 0.5 gives about -6 dB.
        return 20 * std::log10(std::max(peak, 1e-9));
    }

private:
    static Samples Stereo(const Samples& sound) {
        if (sound.channels == 2)
            return sound;
        // The meter is made for two channels, so a single one is put into both. It then measures
        // about 3 LU louder than it would in one channel alone, as it does when both speakers play
        // it.
        Samples stereo{.channels = 2};
        for (const float value : sound.values)
            stereo.values.insert(stereo.values.end(), {value, value});
        return stereo;
    }

    double Read(int (*measure)(ebur128_state*, double*)) const {
        // Stays at minus infinity when the library cannot measure, for instance because the mode
        // does not allow it.
        double loudness = -HUGE_VAL;
        measure(_state, &loudness);
        return loudness;
    }

    ebur128_state* _state;
};

Samples Scaled(Samples sound, float gain) {
    for (float& value : sound.values)
        value *= gain;
    return sound;
}

/// The loudest 400 ms of the clip, alone, at the volume at which the game plays it.
double LoudestMoment(const AudioClip& clip, float gain) {
    Meter meter(EBUR128_MODE_M);
    Samples sound = Scaled(clip.Render(), gain);
    // Half a second of silence goes on the end. That is longer than the meter's window of 400 ms,
    // so even a very short clip, or the last sound of a long one, passes through the whole window.
    sound.values.resize(sound.values.size() + std::size_t(sound.channels * SampleRate / 2));
    // A twentieth of a second, counted in values over all channels: for stereo at 48000 frames a
    // second it would be 4800. Reading the meter after each such step makes the windows overlap by
    // 350 ms, so a loud moment is not split between two of them.
    const auto step = std::size_t(sound.channels * SampleRate / 20);
    double loudest = -HUGE_VAL;
    for (std::size_t start = 0; start < sound.values.size(); start += step) {
        Samples piece{.channels = sound.channels};
        // The last piece may be shorter than a step, hence the minimum.
        piece.values.assign(sound.values.begin() + long(start),
                            sound.values.begin() + long(std::min(start + step, sound.values.size())));
        meter.Add(piece);
        loudest = std::max(loudest, meter.Momentary());
    }
    return loudest;
}

/// The quietest of the variants, since any of them may be the one that answers.
double QuietestVariant(const Clips::Variants& clips, float gain) {
    // Without any clips the result stays at infinity.
    double quietest = HUGE_VAL;
    for (const AudioClip& clip : clips)
        quietest = std::min(quietest, LoudestMoment(clip, gain));
    return quietest;
}

// Gives the first asset of the category, as a reference into `assets`, which must outlive it.
// Throws when there is none.
const TarvexSdk::Audio::BaseAudio& AssetOf(const std::vector<TarvexSdk::Audio::BaseAudio>& assets,
                                           std::string_view category) {
    const auto found = std::ranges::find(assets, category, &TarvexSdk::Audio::BaseAudio::Category);
    if (found == assets.end())
        throw std::runtime_error(fmt::format("no sound of the category {}", category));
    return *found;
}

/// How far the sounds that answer a touch stand above the map's music, in LU: the least of them.
Findings TouchOverMusic(const std::string& mapId) {
    namespace Categories = Root::SoundCategories;
    // Held for the whole function, since `music` refers into it.
    const auto assets = Content::Sounds::SoundAssets();
    const auto& music = AssetOf(assets, mapId == "inception" ? Content::Sounds::Music::CountryRoad
                                                             : Content::Sounds::Music::DesertDiner);
    Meter musicMeter(EBUR128_MODE_I);
    musicMeter.Add(Scaled(music.Clip.Render(), music.Volume));
    // The music is measured over its whole length, but a touch at its loudest 400 ms. A touch at
    // -20 LUFS over music at -26 stands 6 LU above it.
    const double musicLoudness = musicMeter.Integrated();

    Findings touches;
    const auto add = [&](const char* name, const Clips::Variants& clips, float gain) {
        touches[name] = QuietestVariant(clips, gain) - musicLoudness;
    };
    for (const char* category : {Categories::PickupItem, Categories::CashRegister, Categories::Wrong}) {
        Clips::Variants clips;
        for (const auto& asset : assets)
            if (asset.Category == category)
                clips.push_back(asset.Clip);
        // All variants of a category are measured at the volume of its first asset.
        add(category, clips, AssetOf(assets, category).Volume);
    }
    add("TakeMoney", Clips::BanknoteRustles(), Content::Sounds::TakeMoneyVolume);
    return {{"touchOverMusic", touches}};
}

} // namespace

Findings MeasureLoudness(const Trial& trial) {
    // The save is written before the driver is made on the same directory.
    Drive::WriteBoughtSave(trial.dataDirectory, trial.mapId, 1);
    Drive::Driver driver(trial.GameOptions(), std::cerr);
    Slot<AudioSystem>().Connect(SoundDevice::OpenLoopback());
    SoundDevice& device = *Slot<AudioSystem>().Device();
    Meter meter(EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    bool isListening = false;
    // The handler below is tied to this object. It is declared after the meter and the flag, which
    // the handler uses by reference, and so is destroyed before them.
    Object life;
    driver.afterFrame.Add(&life, [&] {
        device.FinishPreparing();
        // As much sound is taken as the frame lasts by the driver's count, so the amount does not
        // hang on how fast the machine gets through it. While the map loads, sound is captured too
        // but not metered.
        const Samples heard = device.Capture(float(driver.FrameSeconds()));
        if (isListening)
            meter.Add(heard);
    });
    driver.WaitWhileLoading();
    isListening = true;
    driver.Execute(trial.isShort ? "autopilot for 5" : "autopilot for 60");
    driver.Quit();

    Findings findings = TouchOverMusic(trial.mapId);
    findings["integratedLufs"] = meter.Integrated();
    findings["truePeakDbfs"] = meter.TruePeak();
    // Read last, so that errors logged while quitting or rendering the clips count as well.
    findings["errors"] = Log::ErrorCount();
    return findings;
}

} // namespace Bench
