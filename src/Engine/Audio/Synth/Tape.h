#pragma once

#include "Engine/Audio/Samples.h"
#include "Engine/Audio/Synth/Instrument.h"

#include <random>

namespace Engine {

/// A stretch of silence that notes are laid on. The same calls always give the same samples.
class Tape {
public:
    /// A sound that plays once. It ends in silence, whatever is still ringing.
    static Tape Once(float seconds) { return Tape(seconds, 1, false); }
    /// A sound that repeats. What rings past its end is heard at its start, so it has no seam.
    static Tape Loop(float seconds, int channels = 1) { return Tape(seconds, channels, true); }

    void Add(const Instrument& instrument, const Note& note);
    void Add(const Noise& noise, const Note& note);
    /// Puts what has been laid so far in a room that rings for about `seconds`.
    void AddRoom(float seconds, float level);

    /// A number between the two, for the small unevenness that keeps a sound alive.
    float Vary(float least, float most);

    /// Hands the sound over at that `Samples::Loudness`, or lower where its peaks would come near clipping.
    Samples Finish(float loudness);

private:
    Tape(float seconds, int channels, bool loops);

    /// Shapes a raw note by its envelope and mixes it in.
    void Lay(const std::vector<float>& wave, const Envelope& envelope, const Note& note);
    void AddEcho(const std::vector<float>& dry, std::size_t channel, float delay, float feedback,
                 float level);
    void FadeOutEnd();

    Samples _samples;
    bool _loops;
    std::minstd_rand _chance;
};

} // namespace Engine
