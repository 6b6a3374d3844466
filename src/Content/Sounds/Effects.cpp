/*
 * Builds the sound effects as clips that hold a name, a length in seconds and a recipe, which lays
 * notes and noises on a tape and finishes it at one common loudness. One-shot sounds go through
 * Effect, either directly or by way of OnNotes, which turns a single recipe into one variant for
 * each listed note. The kart and fuel loops build their clips themselves, because they need a
 * looping tape instead.
 */
#include "Content/Sounds/Clips.h"
#include "Content/Sounds/Instruments.h"
#include "Engine/Audio/Synth/Pitch.h"
#include "Engine/Audio/Synth/Tape.h"

#include <fmt/format.h>

namespace Content::Sounds::Clips {
namespace {

using namespace Instruments;
using Engine::Pitch;
using Engine::Tape;
using Engine::Transposed;

/// Every effect is made equally loud; what plays it decides how far it stands back.
constexpr float Loudness = 0.2f;

// The recipe is copied into the clip, since it runs long after this call has returned. It must
// therefore own or copy whatever it uses, and be callable as const.
template <class Write>
AudioClip Effect(std::string name, float seconds, Write write) {
    return {std::move(name), seconds, [write](float length) {
                Tape tape = Tape::Once(length);
                write(tape);
                return tape.Finish(Loudness);
            }};
}

/// The same effect on each of the notes. Tuneful ones stand on C, D, E, G and A, which suit both songs.
Variants OnNotes(std::string_view name, float seconds, std::initializer_list<std::string_view> notes,
                 void (*write)(Tape&, float pitch)) {
    // Each variant is named after its note, as in "Till G6". The recipe is a plain function
    // pointer, so a lambda passed here cannot capture anything; the pitch is all that differs
    // between variants.
    Variants variants;
    for (const std::string_view note : notes)
        variants.push_back(Effect(fmt::format("{} {}", name, note), seconds,
                                  [write, pitch = Pitch(note)](Tape& tape) { write(tape, pitch); }));
    return variants;
}

/// Notes one after another, each so many semitones above the root.
void Arpeggio(Tape& tape, const Instrument& instrument, Engine::Note note, float gap,
              std::initializer_list<float> semitones) {
    // The root is kept apart because the loop overwrites the note's frequency: steps count from
    // the root, not from the step before. From G6, steps -5 and 0 with a gap of 0.085 give D6 and
    // then G6 0.085 s later. Length and level stay as given for the whole run.
    const float root = note.frequency;
    for (const float step : semitones) {
        note.frequency = Transposed(root, step);
        tape.Add(instrument, note);
        note.start += gap;
    }
}

// The clip is 0.2 s longer than the run, which leaves the last note time to ring out.
AudioClip PaymentRun(std::string_view name, float seconds) {
    return Effect(fmt::format("Payment {}", name), seconds + 0.2f, [seconds](Tape& tape) {
        constexpr float Gap = 0.1f;
        constexpr float Pentatonic[] = {0, 2, 5, 7, 9};
        // Stopping half a gap early keeps rounding from adding or losing a note at the end: 0.5 s
        // gives 5 notes, 0.8 s gives 8 and 1.2 s gives 12.
        for (int i = 0; float(i) * Gap < seconds - Gap / 2; ++i) {
            // Five steps make an octave, so the sixth note (i = 5) is G5, and the twelfth is 24 +
            // 2 semitones up, at A6.
            const int octave = i / 5;
            const float pitch = Transposed(Pitch("G4"), Pentatonic[i % 5] + float(12 * octave));
            // The level falls by 0.04 a note, to 0.56 at the twelfth. It would reach zero at i =
            // 25, so a run must stay shorter than that.
            tape.Add(Marimba, {float(i) * Gap, 0.05f, pitch, 1 - 0.04f * float(i)});
            tape.Add(Paper, {float(i) * Gap, 0.03f, 2600, 0.2f});
        }
    });
}

/// Three notes, counted from C, that lead into its chord.
AudioClip Fanfare(std::string_view name, std::array<float, 3> run) {
    return Effect(fmt::format("Fanfare {}", name), 1.2f, [run, pitch = Pitch("C5")](Tape& tape) {
        tape.Add(Bubble, {0, 0.07f, pitch / 3, 1.2f, pitch});
        // The run starts at 0.04, 0.11 and 0.18 s, and the chord follows at 0.26 s. Over C5 the
        // chord is E5, G5 and C6, spread by 8 ms a note so that it sounds strummed.
        Arpeggio(tape, Marimba, {0.04f, 0.12f, pitch, 0.8f}, 0.07f, {run[0], run[1], run[2]});
        Arpeggio(tape, Chime, {0.26f, 0.5f, pitch, 0.5f}, 0.008f, {4, 7, 12});
        tape.AddRoom(0.8f, 0.5f);
    });
}

/// A small horn is two reeds a third apart.
AudioClip CarHorn(std::string_view note, float firstToot, float secondToot) {
    return Effect(fmt::format("Horn {}", note), 0.6f, [=, pitch = Pitch(note)](Tape& tape) {
        // Four semitones make the major third, so F4 sounds together with A4. Both toots and the
        // 0.08 s between them have to fit into the 0.6 s of the clip; the longest horn here ends
        // its second toot at 0.44 s.
        for (const float reed : {pitch, Transposed(pitch, 4)}) {
            tape.Add(Horn, {0, firstToot, reed * 0.98f, 1, reed});
            tape.Add(Horn, {firstToot + 0.08f, secondToot, reed * 0.98f, 1, reed});
        }
    });
}

AudioClip KartEngine(std::string name, int strokesPerSecond, float pitch) {
    return {std::move(name), 2, [=](float seconds) {
                Tape tape = Tape::Loop(seconds);
                // Every second stroke is weaker, so the loop needs an even number of strokes or
                // two alike would meet at the seam. Two seconds at a whole number per second
                // ensure that: 13 gives 26, 34 gives 68. A length with a fraction would leave a
                // gap at the end, as int() drops it.
                for (int i = 0; i < int(seconds) * strokesPerSecond; ++i) {
                    const float start = float(i) / float(strokesPerSecond);
                    const float level = (i % 2 == 0 ? 1 : 0.75f) * tape.Vary(0.85f, 1);
                    tape.Add(Piston, {start, 0.04f, pitch, level});
                    tape.Add(Paper, {start, 0.02f, pitch * 8, level * 0.6f});
                }
                return tape.Finish(Loudness);
            }};
}

} // namespace

Variants PaymentRuns() {
    return {PaymentRun("short", 0.5f), PaymentRun("medium", 0.8f), PaymentRun("long", 1.2f)};
}

Variants PurchaseFanfares() {
    return {Fanfare("rising", {0, 4, 7}), Fanfare("leaping", {-5, 0, 9}), Fanfare("turning", {7, 4, 9})};
}

Variants CarHorns() {
    return {CarHorn("F4", 0.08f, 0.18f), CarHorn("A4", 0.07f, 0.08f), CarHorn("D4", 0.12f, 0.24f)};
}

Variants BanknoteRustles() {
    return OnNotes("Banknotes", 0.22f, {"G5", "C6", "A5", "D6", "E6"}, [](Tape& tape, float pitch) {
        tape.Add(Paper, {0, 0.04f, 1400, 1, 2200});
        tape.Add(Paper, {0.04f, 0.03f, 1800, 0.7f, 2400});
        // Only this bubble carries the variant's pitch; the two strokes of paper keep the same
        // frequencies in all five.
        tape.Add(Bubble, {0.015f, 0.06f, pitch, 0.8f});
    });
}

Variants TillRings() {
    return OnNotes("Till", 0.9f, {"G6", "A6", "E6"}, [](Tape& tape, float pitch) {
        tape.Add(Brush, {0, 0.05f, 1500, 0.5f});
        tape.Add(WoodBlock, {0, 0.03f, pitch / 5, 0.8f});
        Arpeggio(tape, TillBell, {0.07f, 0.5f, pitch, 0.6f}, 0.085f, {-5, 0});
        tape.AddRoom(0.5f, 0.3f);
    });
}

Variants Clicks() {
    return OnNotes("Click", 0.12f, {"E5", "G5", "A5"}, [](Tape& tape, float pitch) {
        tape.Add(WoodBlock, {0, 0.04f, pitch, 1, pitch * 0.85f});
    });
}

Variants ItemPops() {
    return OnNotes("Pop", 0.16f, {"C4", "D4", "E4", "G4", "A4"}, [](Tape& tape, float pitch) {
        tape.Add(Bubble, {0, 0.06f, pitch, 0.9f, pitch * 2});
        // A second, softer bubble gives the pop body, which is heard over the music without a higher peak.
        tape.Add(Bubble, {0.065f, 0.07f, pitch * 1.5f, 0.6f, pitch * 3});
    });
}

Variants Refusals() {
    return OnNotes("Refusal", 0.5f, {"F#4", "F4"}, [](Tape& tape, float pitch) {
        tape.Add(Hum, {0, 0.1f, pitch, 1});
        // The second hum starts three semitones below the first and is given a pitch one lower
        // still to end on: after F#4 come D#4 and D4.
        tape.Add(Hum, {0.16f, 0.2f, Transposed(pitch, -3), 1, Transposed(pitch, -4)});
    });
}

Variants AchievementChimes() {
    return OnNotes("Achievement", 1.9f, {"C5", "G5"}, [](Tape& tape, float pitch) {
        // The layers follow one another: five chimes from 0 to 0.44 s, a vibraphone chord rolled
        // from 0.58 s, and three faint high chimes from 0.72 s. On C5 those last are E6, G6 and
        // C7.
        Arpeggio(tape, Chime, {0, 0.2f, pitch, 0.7f}, 0.11f, {-5, 0, 4, 7, 4});
        Arpeggio(tape, Vibraphone, {0.58f, 0.7f, pitch, 0.35f}, 0.012f, {-12, -5, 4, 12});
        Arpeggio(tape, Chime, {0.72f, 0.1f, pitch, 0.15f}, 0.07f, {16, 19, 24});
        tape.AddRoom(1.2f, 0.7f);
    });
}

AudioClip FuelFlow() {
    return {"Fuel flow", 3, [](float seconds) {
                Tape tape = Tape::Loop(seconds);
                // A quarter is exact in binary, so the sum meets 3 exactly and the loop makes 12
                // steps, with no stray thirteenth at the seam.
                for (float start = 0; start < seconds; start += 0.25f) {
                    const float glug = tape.Vary(220, 340);
                    tape.Add(Stream, {start, 0.25f, tape.Vary(520, 640), 0.35f});
                    tape.Add(Bubble, {start + tape.Vary(0, 0.08f), 0.08f, glug, 0.9f, glug * 1.6f});
                    tape.Add(Bubble, {start + tape.Vary(0.12f, 0.2f), 0.05f, glug * 2, 0.3f, glug * 3});
                }
                return tape.Finish(Loudness);
            }};
}

AudioClip KartIdling() {
    return KartEngine("Kart idling", 13, 91);
}

AudioClip KartRunning() {
    // Strokes come about 0.029 s apart, closer than their 0.04 s length, so they run together into
    // a drone; at idle they are 0.077 s apart and can be told from each other.
    return KartEngine("Kart running", 34, 136);
}

} // namespace Content::Sounds::Clips
