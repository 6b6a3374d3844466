/*
 * Turns note names into equal-tempered frequencies by counting semitones from A4.
 */
#include "Engine/Audio/Synth/Pitch.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace Engine {

float Pitch(std::string_view note) {
    // A letter's index is its semitones above C, with spaces for the sharps: A is 9, B is 11.
    // "Bb5" gives 11 - 9 - 1 + 12 = 13.
    constexpr std::string_view Octave = "C D EF G A B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    if ((note.size() != 2 && !sharp && !flat) || note[0] < 'A' || note[0] > 'G' || !std::isdigit(note.back()))
        throw InvalidOperationError(fmt::format("'{}' is not a note", note));
    const int aboveA4 =
        int(Octave.find(note[0])) - int(Octave.find('A')) + sharp - flat + 12 * (note.back() - '4');
    return Transposed(440, float(aboveA4));
}

float Transposed(float frequency, float semitones) {
    return frequency * std::exp2(semitones / 12);
}

} // namespace Engine
