/*
 * Turns a song into a looping clip whose length follows from its turns and tempo. When samples are
 * wanted, Perform plays the solo, bass and accompaniment onto one stereo tape.
 */
#include "Content/Sounds/Song.h"

#include "Content/Sounds/Instruments.h"

namespace Content::Sounds {
namespace {

constexpr int BeatsPerSection = 8 * 4;
constexpr float Loudness = 0.2f;

Engine::Samples Perform(const Song& song, float seconds) {
    Engine::Tape tape = Engine::Tape::Loop(seconds, 2);
    Engine::Score score(tape, song.beatsPerMinute, song.swing);
    int bar = 0;
    // The bar number runs on through the whole song; each solo is placed at its section's first
    // bar, before the inner loop moves on.
    for (const auto& [section, soloist] : song.turns) {
        score.Play(bar, soloist, {.level = 0.5f, .pan = 0.15f}, section.tune);
        for (const auto& [bass, chord] : section.bars) {
            score.Play(bar, Instruments::Bass, {.level = 0.36f}, bass);
            song.accompany(score, bar++, chord);
        }
    }
    tape.AddRoom(1.1f, 0.45f);
    return tape.Finish(Loudness);
}

} // namespace

Engine::AudioClip Song::ToClip() const {
    // The clip keeps its own copy, as the song is often a temporary.
    return {name, float(turns.size()) * BeatsPerSection * 60 / beatsPerMinute,
            [song = *this](float seconds) { return Perform(song, seconds); }};
}

} // namespace Content::Sounds
