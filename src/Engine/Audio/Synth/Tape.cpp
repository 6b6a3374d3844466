#include "Engine/Audio/Synth/Tape.h"

#include "Engine/Core/Math.h"

#include <array>

namespace Engine {
namespace {

constexpr float HighestFrequency = 11000;
constexpr float HighestPeak = 0.7f;
constexpr float Inaudible = 0.0002f;

std::size_t Frames(float seconds) {
    return std::size_t(std::lround(double(seconds) * SampleRate));
}

/// The sine of a phase counted in turns, to within 0.001 and several times as fast as the library's.
float Sine(double turns) {
    const float x = 1 - 2 * float(turns - double(static_cast<long long>(turns)));
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

/// A ramp with no corner at either end, since a corner is heard as a click.
float Smooth(float fraction) {
    const float x = Clamp01(fraction);
    return x * x * (3 - 2 * x);
}

float FallPerFrame(float decay) {
    return decay > 0 ? std::exp(-1 / (decay * SampleRate)) : 1;
}

float FrequencyAt(const Note& note, float time) {
    return note.slideTo > 0 ? Lerp(note.frequency, note.slideTo, Smooth(time / note.length)) : note.frequency;
}

/// The phase of the note's fundamental at each frame, in turns.
std::vector<double> Phases(const Instrument& instrument, const Note& note) {
    std::vector<double> phases(Frames(note.length + instrument.envelope.release));
    for (std::size_t i = 1; i < phases.size(); ++i) {
        const float time = float(i) / SampleRate;
        // A player lets a note settle before making it waver.
        const float waver =
            instrument.vibratoDepth * Smooth(time / 0.35f) * Sine(time * instrument.vibratoRate);
        phases[i] = phases[i - 1] + double(FrequencyAt(note, time) * (1 + waver)) / SampleRate;
    }
    return phases;
}

} // namespace

Tape::Tape(float seconds, int channels, bool loops)
    : _samples{channels, std::vector<float>(Frames(seconds) * std::size_t(channels))}, _loops(loops) {}

void Tape::Add(const Instrument& instrument, const Note& note) {
    const std::vector<double> phases = Phases(instrument, note);
    std::vector<float> wave(phases.size());
    for (const Partial& partial : instrument.partials) {
        if (partial.ratio * std::max(note.frequency, note.slideTo) > HighestFrequency)
            continue;
        const float fall = FallPerFrame(partial.decay);
        float level = partial.level;
        for (std::size_t i = 0; i < wave.size() && level > Inaudible; ++i, level *= fall)
            wave[i] += level * Sine(phases[i] * partial.ratio);
    }
    Lay(wave, instrument.envelope, note);
}

void Tape::Add(const Noise& noise, const Note& note) {
    std::vector<float> wave(Frames(note.length + noise.envelope.release));
    float band = 0;
    float low = 0;
    float softened = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // A state-variable filter picks the band, and a one-pole filter takes the hiss off its top.
        const float tuning = std::min(2 * Pi * FrequencyAt(note, float(i) / SampleRate) / SampleRate, 0.9f);
        low += tuning * band;
        band += tuning * (Vary(-1, 1) - low - band / noise.sharpness);
        softened += tuning * (band - softened);
        wave[i] = softened / std::sqrt(tuning * noise.sharpness) * 1.5f;
    }
    Lay(wave, noise.envelope, note);
}

void Tape::Lay(const std::vector<float>& wave, const Envelope& envelope, const Note& note) {
    const auto channels = std::size_t(_samples.channels);
    const std::array sides = {channels == 1 ? 1 : std::sqrt(1 - note.pan), std::sqrt(1 + note.pan)};
    const std::size_t frames = _samples.FrameCount();
    const float fall = FallPerFrame(envelope.decay);
    float level = note.level;
    for (std::size_t i = 0, frame = Frames(note.start); i < wave.size() && level > Inaudible; ++i, ++frame) {
        if (frame >= frames && !_loops)
            return;
        frame = frame < frames ? frame : frame % frames;
        const float time = float(i) / SampleRate;
        const float shape =
            Smooth(time / envelope.attack) * (1 - Smooth((time - note.length) / envelope.release));
        for (std::size_t channel = 0; channel < channels; ++channel)
            _samples.values[frame * channels + channel] += wave[i] * level * shape * sides[channel];
        level *= fall;
    }
}

void Tape::AddRoom(float seconds, float level) {
    // No delay is near a multiple of another, so their echoes blur instead of ringing at one pitch.
    constexpr std::array Delays = {0.0293f, 0.0379f, 0.0443f, 0.0571f, 0.0673f, 0.0829f};
    const std::vector<float> dry = _samples.values;
    for (std::size_t channel = 0; channel < std::size_t(_samples.channels); ++channel)
        for (const float delay : Delays)
            AddEcho(dry, channel, delay * (1 + 0.071f * float(channel)), std::pow(0.001f, delay / seconds),
                    level / Delays.size());
}

void Tape::AddEcho(const std::vector<float>& dry, std::size_t channel, float delay, float feedback,
                   float level) {
    const auto channels = std::size_t(_samples.channels);
    std::vector<float> line(Frames(delay));
    std::size_t head = 0;
    float dulled = 0;
    const auto echoOf = [&](float input) {
        // The offset keeps a dying echo out of the denormal numbers, which are very slow.
        dulled += 0.4f * (line[head] - dulled) + 1e-15f;
        line[head] = input + dulled * feedback;
        head = head + 1 < line.size() ? head + 1 : 0;
        return dulled;
    };
    // When a loop starts, the room still rings with its end.
    if (_loops)
        for (std::size_t i = dry.size() - std::min(dry.size(), Frames(4) * channels); i < dry.size();
             i += channels)
            echoOf(dry[i + channel]);
    for (std::size_t i = channel; i < dry.size(); i += channels)
        _samples.values[i] += level * echoOf(dry[i]);
}

float Tape::Vary(float least, float most) {
    return Lerp(least, most, float(_chance()) / float(std::minstd_rand::max()));
}

void Tape::FadeOutEnd() {
    const std::size_t count = std::min(_samples.values.size() / 4, Frames(0.1f));
    for (std::size_t i = 0; i < count; ++i)
        _samples.values[_samples.values.size() - 1 - i] *= Smooth(float(i) / float(count));
}

Samples Tape::Finish(float loudness) {
    if (!_loops)
        FadeOutEnd();
    if (const float peak = _samples.Peak(); peak > 0) {
        const float gain = std::min(loudness / _samples.Loudness(), HighestPeak / peak);
        for (float& value : _samples.values)
            value *= gain;
    }
    return std::move(_samples);
}

} // namespace Engine
