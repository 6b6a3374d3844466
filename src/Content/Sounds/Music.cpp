/*
 * Writes out the two songs as text and hands them over as clips. Each song names its bars of bass
 * and chord, groups eight of them with a tune into a section, and lists the sections in playing
 * order with a soloist for each. Strum and Shuffle are the bands behind them, called once for each
 * bar with that bar's chord. A bar of text has eight slots parted by spaces, a plus joins the
 * notes of a chord, and an upright line parts the bars of a tune.
 */
#include "Content/Sounds/Clips.h"
#include "Content/Sounds/Instruments.h"
#include "Content/Sounds/Song.h"

#include <fmt/format.h>

namespace Content::Sounds::Clips {
namespace {

using namespace Instruments;
using Engine::Score;

/// A guitar on the off beats, over a shaker.
void Strum(Score& score, int bar, std::string_view chord) {
    // The chord has to be one word without spaces, such as G3+B3+D4, as it fills single slots of
    // the eight.
    score.Play(bar, Guitar, {.level = 0.17f, .pan = -0.4f, .strum = 0.012f},
               fmt::format(". . {0} - . . {0} {0}", chord));
    score.Play(bar, Thump, {.level = 0.22f, .slide = 0.5f}, "G2 . . . G2 . . .");
    score.Play(bar, Shaker, 5200, {.level = 0.17f, .pan = 0.5f}, "o o x o o o x o");
}

/// A piano that pushes ahead of the beat, over brushes.
void Shuffle(Score& score, int bar, std::string_view chord) {
    // The pattern is picked while running, so fmt cannot check it during compilation and needs
    // fmt::runtime. Even bars strike on slots 1 and 4, odd bars on 2 and 7; sections are eight
    // bars long, so each starts on the even pattern.
    score.Play(
        bar, ElectricPiano, {.level = 0.14f, .pan = -0.35f, .strum = 0.005f},
        fmt::format(fmt::runtime(bar % 2 == 0 ? "{0} - - {0} - - . ." : ". {0} - - . . {0} -"), chord));
    score.Play(bar, Brush, 2400, {.level = 0.14f, .pan = -0.1f}, ". . x . . . x .");
    score.Play(bar, Shaker, 6000, {.level = 0.14f, .pan = 0.5f}, "x . x o x . x o");
}

} // namespace

AudioClip CountryRoadMusic() {
    // The bars hold views of string literals, which live as long as the program, so a song may
    // keep them after this function returns.
    constexpr Song::Bar G{"G2 - - . D2 - - .", "G3+B3+D4"};
    // The bass climbs through A2 and B2 to the C of the bar that follows; D7 below climbs through
    // E2 and F#2 to G in the same way. Keep that order when rearranging sections.
    constexpr Song::Bar GRising{"G2 - - . A2 - B2 -", "G3+B3+D4"};
    constexpr Song::Bar C{"C3 - - . G2 - - .", "G3+C4+E4"};
    constexpr Song::Bar D{"D3 - - . A2 - - .", "F#3+A3+D4"};
    constexpr Song::Bar D7{"D2 - - . E2 - F#2 -", "F#3+C4+D4"};
    constexpr Song::Bar Em{"E2 - - . B2 - - .", "G3+B3+E4"};
    constexpr Song::Bar Am{"A2 - - . E2 - - .", "A3+C4+E4"};
    // Chords and tune are matched by position alone: eight bars here need eight bars of tune, or
    // the two drift apart.
    constexpr Song::Section Verse{
        {GRising, C, G, D7, GRising, C, D, G},
        "B4 - D5 - B4 A4 G4 - | E4 - G4 - A4 - G4 - | B4 - D5 - E5 D5 B4 G4 | A4 - - - - . D4 . | "
        "B4 - D5 - B4 A4 G4 - | E4 G4 A4 - C5 - E5 - | D5 - B4 A4 F#4 - A4 - | G4 - - - - . . ."};
    constexpr Song::Section Bridge{
        {C, C, G, Em, Am, C, D, D7},
        "E5 - - D5 C5 - E5 - | G5 - E5 - D5 C5 . . | D5 - - B4 G4 - B4 D5 | E5 - - - B4 - . . | "
        "C5 - - B4 A4 - C5 - | E5 - D5 - C5 - G4 - | A4 - D5 - F#5 - E5 - | D5 - - - C5 - A4 -"};
    // The tune thins out, to rest the ear before the verse comes round again.
    constexpr Song::Section Interlude{
        {Em, C, G, D, Em, C, Am, D7},
        "G4 - B4 - E5 - - - | . . . . . . . . | . . G4 B4 D5 - - - | . . . . . . . . | "
        "G4 - B4 - E5 - G5 - | E5 - - - . . . . | E5 - C5 - A4 - - - | F#4 - A4 - D5 - C5 -"};
    // Four sections of 32 beats at 108 beats a minute last about 71 seconds.
    return Song{.name = "Country road",
                .beatsPerMinute = 108,
                .swing = 0.16f,
                .turns = {{Verse, Marimba}, {Bridge, Whistle}, {Verse, Guitar}, {Interlude, Vibraphone}},
                .accompany = Strum}
        .ToClip();
}

AudioClip DesertDinerMusic() {
    constexpr Song::Bar F6{"F2 - A2 - C3 - A2 -", "A3+C4+D4"};
    constexpr Song::Bar Dm7{"D2 - F2 - A2 - F2 -", "A3+C4+F4"};
    constexpr Song::Bar Gm7{"G2 - Bb2 - D3 - Bb2 -", "Bb3+D4+F4"};
    constexpr Song::Bar C7{"C3 - Bb2 - G2 - E2 -", "G3+Bb3+E4"};
    constexpr Song::Bar Bb6{"Bb2 - F2 - G2 - F2 -", "G3+Bb3+D4"};
    // Between Bb6 and F6 this bar lets the chord's D4 sink through Db4 to C4, and the bridge's
    // tune sinks alongside it from D5 through Db5 to C5.
    constexpr Song::Bar Bbm6{"Bb2 - Db3 - Bb2 - G2 -", "G3+Bb3+Db4"};
    constexpr Song::Bar D7{"D2 - F#2 - A2 - F#2 -", "F#3+C4+D4"};
    constexpr Song::Bar G7{"G2 - B2 - D3 - B2 -", "B3+D4+F4"};
    constexpr Song::Section Verse{
        {F6, Dm7, Gm7, C7, F6, Dm7, C7, F6},
        "A4 - C5 - D5 C5 - . | . A4 F4 A4 - - . . | Bb4 - D5 - F5 D5 - . | . E5 D5 C5 - - G4 G#4 | "
        "A4 - C5 - D5 F5 - . | . D5 C5 A4 - F4 - . | G4 - Bb4 A4 G4 - E4 - | F4 - - - - . . ."};
    constexpr Song::Section Bridge{
        {Bb6, Bbm6, F6, D7, G7, G7, Gm7, C7},
        "D5 - - F5 G5 - F5 - | Db5 - - F5 G5 - F5 - | C5 - - A4 C5 - D5 - | F#4 - A4 - C5 - - . | "
        "B4 - - D5 F5 - D5 - | E5 D5 B4 G4 - - . . | Bb4 - D5 - F5 - D5 - | E5 - - - C5 - . ."};
    // The closing G#4 leads by a semitone into the A4 that opens the verse when the song starts
    // over.
    constexpr Song::Section Interlude{
        {Dm7, G7, Gm7, C7, F6, D7, Gm7, C7},
        ". . F5 - D5 - A4 - | B4 - - - . . . . | . . D5 - Bb4 - F4 - | G4 - - - . . . . | "
        ". . . . . . . . | . . F#5 - D5 - C5 - | Bb4 - - - . . . . | E5 - C5 - G4 - - G#4"};
    return Song{
        .name = "Desert diner",
        .beatsPerMinute = 100,
        .swing = 0.32f,
        .turns = {{Verse, TwangGuitar}, {Bridge, Vibraphone}, {Verse, Whistle}, {Interlude, ElectricPiano}},
        .accompany = Shuffle}
        .ToClip();
}

} // namespace Content::Sounds::Clips
