#pragma once

#include <cstdint>

namespace Engine {

/// A small generator whose numbers are the same on every machine. One of its own serves whatever must not
/// disturb the game's chance: scenery, particles, sound.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// Uniform in [0, 1].
    float Value();
    /// Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform from min to max, both included.
    int Between(int min, int max);

private:
    std::uint64_t _state;
};

} // namespace Engine
