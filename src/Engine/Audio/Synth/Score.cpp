/*
 * Reads a line of text into timed strokes, then lays each on the tape as notes or noise. Both
 * kinds of line share the reader, and the players alone give a stroke's text its meaning.
 */
#include "Engine/Audio/Synth/Score.h"

#include "Engine/Audio/Synth/Pitch.h"
#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

constexpr int StepsPerBar = 8;
/// A note is let go a little before the next one.
constexpr float Held = 0.9f;

} // namespace

// An eighth note is half a beat, hence 30 and not 60: 120 beats a minute make steps of 0.25 s.
Score::Score(Tape& tape, float beatsPerMinute, float swing)
    : _tape(tape), _stepSeconds(30 / beatsPerMinute), _swing(swing) {}

void Score::Play(int bar, const Instrument& instrument, const Voice& voice, std::string_view line) {
    for (const Stroke& stroke : Read(bar, line)) {
        float start = stroke.start;
        for (const std::string_view name : Split(stroke.text, '+')) {
            const float pitch = Pitch(name);
            const float level = voice.level * _tape.Vary(0.85f, 1);
            _tape.Add(instrument,
                      {start, stroke.length * Held, pitch, level, pitch * voice.slide, voice.pan});
            start += voice.strum;
        }
    }
}

void Score::Play(int bar, const Noise& noise, float frequency, const Voice& voice, std::string_view line) {
    for (const Stroke& stroke : Read(bar, line)) {
        const float level = voice.level * (stroke.text == "x" ? 1 : 0.5f) * _tape.Vary(0.8f, 1);
        _tape.Add(noise, {stroke.start, stroke.length * Held, frequency, level, 0, voice.pan});
    }
}

std::vector<Score::Stroke> Score::Read(int bar, std::string_view line) const {
    std::vector<Stroke> strokes;
    int step = bar * StepsPerBar;
    for (const std::string_view text : Split(line, ' ')) {
        if (text.empty() || text == "|")
            continue;
        if (text != "." && text != "-")
            strokes.push_back({text, TimeOf(step), 0});
        ++step;
        // A new stroke gets its first step here, and "-" stretches it; at the start of a line "-"
        // only passes time.
        if (text != "." && !strokes.empty())
            strokes.back().length = TimeOf(step) - strokes.back().start;
    }
    return strokes;
}

float Score::TimeOf(int step) const {
    // With a swing of 0.5, step 1 starts at 1.5, so step 0 lasts 1.5 steps and step 1 lasts 0.5.
    return (float(step) + (step % 2 == 1 ? _swing : 0)) * _stepSeconds;
}

} // namespace Engine
