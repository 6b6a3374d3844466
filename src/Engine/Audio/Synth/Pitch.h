#pragma once

#include <string_view>

namespace Engine {

/// The frequency of a note such as "A4" (440), "F#3" or "Bb5". Any other text is an invalid operation.
float Pitch(std::string_view note);

/// The frequency that lies so many semitones higher.
float Transposed(float frequency, float semitones);

} // namespace Engine
