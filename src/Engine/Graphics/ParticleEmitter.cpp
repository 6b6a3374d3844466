/*
 * Works out every particle afresh from the clock, keeping only when the emitter started, when it
 * stops and how often it has played. AddTo finds the birth and age of each particle and gives it a
 * number; AddParticle turns that number into a direction and speed, and the age into place, size
 * and colour. The same moment therefore always gives the same particles.
 */
#include "Engine/Graphics/ParticleEmitter.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Slot.h"
#include "Engine/Graphics/Snapshot.h"

#include <random>

namespace Engine {

namespace {

struct SoftDot {
    static constexpr int Side = 32;

    SoftDot() {
        Bitmap dot{Side, Side, {}};
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                // Distance of the pixel's centre from the middle of the dot: 0 in the middle, 1 at
                // the rim.
                const float out = Length((Vec2(x, y) + 0.5f) * (2.f / Side) - 1.f);
                // Full strength lasts up to 0.6 of the radius, where (1 - 0.6) * 2.5 is 1, and
                // fades to nothing at the rim.
                dot.pixels.insert(dot.pixels.end(), 4, std::uint8_t(255 * Clamp01((1 - out) * 2.5f)));
            }
        bitmap = std::make_shared<Bitmap>(std::move(dot));
    }

    SharedBitmap bitmap;
};

/// Three fractions that look random and are always the same for one number.
Vec3 Scatter(std::uint64_t number) {
    std::seed_seq seeds{number};
    std::array<std::uint32_t, 3> words;
    seeds.generate(words.begin(), words.end());
    return Vec3(words[0], words[1], words[2]) * 0x1p-32f;
}

} // namespace

void ParticleEmitter::OnEnable() {
    if (playsOnEnable)
        Play();
}

void ParticleEmitter::Play() {
    if (isLooping && IsPlaying())
        return;
    _startedAt = Clock::Time();
    _stoppedAt = isLooping ? INFINITY : *_startedAt + lifetime;
    // The count is part of each particle's number, so the next burst scatters differently.
    ++_plays;
}

void ParticleEmitter::Stop() {
    // The minimum keeps an end that has already passed from moving later.
    _stoppedAt = std::min(_stoppedAt, Clock::Time());
}

bool ParticleEmitter::IsPlaying() const {
    return _startedAt && Clock::Time() < _stoppedAt;
}

void ParticleEmitter::AddTo(Snapshot& snapshot) const {
    if (!_startedAt)
        return;
    for (int i = 0; i < count; ++i) {
        // Looping spreads the first births over one lifetime: a count of 4 and a lifetime of 2
        // give 0, 0.5, 1 and 1.5 seconds after the start.
        const double firstBirth = *_startedAt + (isLooping ? lifetime * double(i) / count : 0);
        // Counts the rebirths at this index, and is negative before the first birth. In that
        // example, index 1 at 3.2 seconds is in round 1, born at 2.5 and 0.7 old.
        const double round = isLooping ? std::floor((Clock::Time() - firstBirth) / lifetime) : 0;
        const double birth = firstBirth + round * lifetime;
        const auto age = float(Clock::Time() - birth);
        if (round >= 0 && birth <= _stoppedAt && age < lifetime)
            AddParticle(snapshot, (Serial() * 31 + _plays + std::uint64_t(round)) * count + i, age);
    }
}

void ParticleEmitter::AddParticle(Snapshot& snapshot, std::uint64_t number, float age) const {
    const Vec3 chance = Scatter(number);
    // The square root keeps particles from crowding around the axis: a chance of 0.25 already
    // gives half the spread.
    const Vec3 way = Rotation() * FromEuler({spread * std::sqrt(chance.x), 360 * chance.y, 0}) * Axis::Up;
    const Vec3 flown = way * (speed * (1 + chance.z) / 2 * age) - Axis::Up * (gravity * age * age / 2);
    const float radius = Lerp(startSize, endSize, age / lifetime) / 2;
    Card card{.center = Position() + flown,
              .right = snapshot.view.Rotation() * Axis::Right * radius,
              .up = snapshot.view.Rotation() * Axis::Up * radius,
              .color = Lerp(startColor, endColor, age / lifetime)};
    if (!snapshot.Shows(card))
        return;
    // Asking for the larger size at the emitter's own position gives all its particles the same
    // resolution, whatever their age.
    card.bitmap = picture ? picture.Rasterize(snapshot.PixelsFor(std::max(startSize, endSize), Position()))
                          : Slot<SoftDot>().bitmap;
    snapshot.cards.push_back(std::move(card));
}

} // namespace Engine
