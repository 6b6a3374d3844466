#pragma once

#include "Engine/Audio/Synth/Tape.h"

#include <string_view>

namespace Engine {

/// Writes music on a tape, a voice at a time, in steps of an eighth note.
///
/// A line is a row of steps with spaces between: a note ("F#4"), a chord ("C4+E4+G4"), a hit of a noise ("x",
/// softer "o"), "-" to hold what came before, or "." for a rest. "|" marks a bar for the reader and takes no
/// time.
class Score {
public:
    /// How one line is played.
    struct Voice {
        float level = 1;
        float pan = 0;
        /// The seconds between one note of a chord and the next, as a hand strums them.
        float strum = 0;
        /// Each note falls or rises into its pitch times this; 1 keeps it steady.
        float slide = 1;
    };

    /// `swing` delays every second step by that fraction of a step.
    Score(Tape& tape, float beatsPerMinute, float swing);

    /// The line starts at that bar (of eight steps, from 0).
    void Play(int bar, const Instrument& instrument, const Voice& voice, std::string_view line);
    void Play(int bar, const Noise& noise, float frequency, const Voice& voice, std::string_view line);

private:
    struct Stroke {
        std::string_view text;
        float start;
        float length;
    };

    std::vector<Stroke> Read(int bar, std::string_view line) const;
    float TimeOf(int step) const;

    Tape& _tape;
    float _stepSeconds;
    float _swing;
};

} // namespace Engine
