#include "Engine/Core/RandomSequence.h"

namespace Engine {

std::uint64_t RandomSequence::Next() {
    // A counter with a large odd step, scrambled by two rounds of multiply and shift.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomSequence::Value() {
    return float(Next() >> 40) / float((1 << 24) - 1);
}

int RandomSequence::Between(int min, int max) {
    if (max <= min)
        return min;
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min + 1)));
}

} // namespace Engine
