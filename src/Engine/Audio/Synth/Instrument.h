#pragma once

#include <vector>

namespace Engine {

/// How a note swells and dies away. Times are seconds.
struct Envelope {
    float attack = 0.004f;
    /// The time in which the note falls to a third while it is held; 0 keeps it steady.
    float decay = 0;
    /// The fade to silence after the note is let go.
    float release = 0.05f;
};

/// One sine of a tone.
struct Partial {
    /// Its frequency over the note's.
    float ratio = 1;
    float level = 1;
    /// As the envelope's decay, and on top of it. Upper partials that die early make a struck or plucked
    /// sound.
    float decay = 0;
};

/// A tone built from sines, which is why it never sounds harsh at any pitch.
struct Instrument {
    Envelope envelope;
    std::vector<Partial> partials{{}};
    /// How far the pitch wavers, as a fraction of it, and how many times a second.
    float vibratoDepth = 0;
    float vibratoRate = 5;
};

/// A band of noise: a rustle, a brush, running liquid.
struct Noise {
    Envelope envelope;
    /// The band's middle frequency over its width. Larger is nearer to a whistle.
    float sharpness = 1;
};

/// One sounding of an instrument or a noise.
struct Note {
    float start = 0;
    /// How long it is held; the release comes after.
    float length = 0.1f;
    float frequency = 440;
    float level = 1;
    /// The frequency that it has slid to when it is let go; 0 for no slide.
    float slideTo = 0;
    /// From -1 (left) to 1 (right), on a tape of two channels.
    float pan = 0;
};

} // namespace Engine
