#pragma once

#include <cstdint>
#include <string>

namespace Engine {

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
