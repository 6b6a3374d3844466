/*
 * Serves the game's chance from two sequences that come from one seed but advance apart, so making
 * a GUID does not change the numbers drawn after it.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/RandomSequence.h"
#include "Engine/Core/Slot.h"

#include <fmt/format.h>

namespace Engine {
namespace {

struct GameChance {
    RandomSequence numbers;
    RandomSequence guids;
};

} // namespace

void Random::Seed(std::uint64_t seed) {
    RandomSequence seeds(seed);
    // Braces evaluate from left to right, so the two draws reach the same sequences on every run.
    Slot<GameChance>() = {RandomSequence(seeds.Next()), RandomSequence(seeds.Next())};
}

float Random::Value() {
    return Slot<GameChance>().numbers.Value();
}

float Random::Range(float min, float max) {
    return Slot<GameChance>().numbers.Range(min, max);
}

int Random::Between(int min, int max) {
    return Slot<GameChance>().numbers.Between(min, max);
}

std::size_t Random::Index(std::size_t count) {
    // A count of zero would divide by zero. It gives 0 without a draw, which is no valid index
    // into an empty list.
    return count == 0 ? 0 : Slot<GameChance>().numbers.Next() % count;
}

std::string Random::NewGuid() {
    RandomSequence& guids = Slot<GameChance>().guids;
    const std::uint64_t high = guids.Next();
    const std::uint64_t low = guids.Next();
    // The 4, and the two top bits of the fourth group, say that the rest is random.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffff'ffff'ffff);
}

} // namespace Engine
