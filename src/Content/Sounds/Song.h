#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Synth/Score.h"

#include <array>

namespace Content::Sounds {

/// A map's music: sections of eight bars, one after another, round and round.
struct Song {
    /// What the band plays under one bar of the tune.
    struct Bar {
        std::string_view bass;
        std::string_view chord;
    };

    struct Section {
        std::array<Bar, 8> bars;
        std::string_view tune;
    };

    /// One playing of a section.
    struct Turn {
        Section section;
        Engine::Instrument soloist;
    };

    std::string name;
    float beatsPerMinute;
    float swing;
    std::vector<Turn> turns;
    /// Plays the chords and the drums of one bar.
    void (*accompany)(Engine::Score& score, int bar, std::string_view chord);

    Engine::AudioClip ToClip() const;
};

} // namespace Content::Sounds
