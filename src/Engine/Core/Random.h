#pragma once

#include <cstdint>
#include <string>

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

/// The game's only source of chance: one seed and one input give one game.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// Uniform in [0, 1].
    static float Value();
    /// Uniform in [min, max].
    static float Range(float min, float max);
    /// Uniform from min to max, both included.
    static int Between(int min, int max);
    /// Uniform from 0 to count - 1.
    static std::size_t Index(std::size_t count);
    /// 36 characters, lower case, with hyphens.
    static std::string NewGuid();
};

} // namespace Engine
