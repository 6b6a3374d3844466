#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Synth/Score.h"

#include <array>

namespace Content::Sounds {

/// A map's music: a verse, a bridge and the verse again, of eight bars each, round and round.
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

    std::string name;
    float beatsPerMinute;
    float swing;
    Section verse;
    Section bridge;
    /// Who plays the tune of each of the three sections.
    std::array<Engine::Instrument, 3> soloists;
    /// Plays the chords and the drums of one bar.
    void (*accompany)(Engine::Score& score, int bar, std::string_view chord);

    Engine::AudioClip ToClip() const;
};

} // namespace Content::Sounds
