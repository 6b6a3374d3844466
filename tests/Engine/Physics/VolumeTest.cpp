/*
 * Checks the geometry beneath the physics with cases worked out by hand, and the spatial grid
 * against a plain search. Volumes are tested in pairs for their gap and its direction, and a swept
 * sphere for the distance to its first touch. The grid gets thousands of random changes, and after
 * each one it must find the same boxes as a loop over all of them.
 */
#include "Engine/Physics/Volume.h"

#include "Engine/Physics/SpatialGrid.h"

#include <gmock/gmock.h>

#include <random>

using namespace Engine;

namespace {

const Volume Cube = Volume::Box({0, 0, 0}, {2, 2, 2});
// Its upright edges lie on the X and Z axes, Root2 from the middle.
const Volume Diamond = Volume::Box({0, 0, 0}, {2, 2, 2}, FromYaw(45));
const Quat LyingAlongX = FromEuler({0, 0, 90});
const Quat LyingAlongZ = FromEuler({90, 0, 0});
const float Root2 = std::sqrt(2.f);

} // namespace

TEST(Volume, GapsFollowTheTrueOutlines) {
    const struct {
        const char* name;
        // A capsule's height includes its round ends: the one at y 2.5 with height 2 starts at
        // 1.5, which is 0.5 above the cube.
        Volume first, second;
        // Below zero, it is the depth of the overlap. The sphere at z -0.8 is 0.2 inside the face
        // and has a radius of 0.5, which gives -0.7.
        float distance;
        // Points from the second volume towards the first, so swapping the two would turn it
        // round.
        Vec3 normal;
    } cases[] = {
        {"sphere off a corner", Volume::Sphere({2, 0, 2}, 1), Cube, Root2 - 1, Vec3{1, 0, 1} / Root2},
        {"sphere inside a box", Volume::Sphere({0, 0, -0.8f}, 0.5f), Cube, -0.7f, {0, 0, -1}},
        {"box under a capsule", Cube, Volume::Capsule({0, 2.5f, 0}, 0.5f, 2), 0.5f, {0, -1, 0}},
        {"capsule along a face", Volume::Capsule({1.3f, 0, 0}, 0.5f, 8), Cube, -0.2f, {1, 0, 0}},
        {"capsule across an edge",
         Volume::Capsule({1, 0, 3}, 0.5f, 8, LyingAlongX),
         Diamond,
         2.5f - Root2,
         {0, 0, 1}},
        {"crossed capsules",
         Volume::Capsule({1, 2, 0}, 0.5f, 6, LyingAlongX),
         Volume::Capsule({0, 0, 1}, 0.5f, 6, LyingAlongZ),
         1,
         {0, 1, 0}},
        {"capsules side by side",
         Volume::Capsule({0.6f, 0.3f, 0}, 0.5f, 2),
         Volume::Capsule({}, 0.5f, 2),
         -0.4f,
         {1, 0, 0}},
        {"boxes whose bounds overlap", Volume::Box({2, 0, 2}, {2, 2, 2}), Diamond, Root2 - 1,
         Vec3{1, 0, 1} / Root2},
    };
    for (const auto& c : cases) {
        const Gap gap = GapBetween(c.first, c.second);
        EXPECT_NEAR(gap.distance, c.distance, 1e-4) << c.name;
        EXPECT_LT(Distance(gap.normal, c.normal), 1e-3) << c.name;
    }
}

TEST(Volume, ASweepStopsAtTheFirstTouch) {
    const auto sweep = [](Vec3 from, float range) {
        return Sweep(Volume::Sphere(from, 1), Axis::Forward, range, Cube);
    };
    EXPECT_NEAR(sweep({0, 0, -5}, 5).value(), 3, 0.01);
    // The sphere passes 0.6 beside the edge, so it touches when its centre is 0.8 before it, at z
    // -1.8, which is 3.2 from the start.
    EXPECT_NEAR(sweep({1.6f, 0, -5}, 5).value(), 3.2, 0.01);
    // A sweep that starts in an overlap has touched already and yields 0, not nothing.
    EXPECT_EQ(sweep({0, 0, 1.5f}, 5), 0);
    EXPECT_FALSE(sweep({0, 0, -5}, 2.9f));
    EXPECT_FALSE(sweep({2.1f, 0, -5}, 20));
    EXPECT_FALSE(sweep({0, 0, 3}, 20));
}

TEST(SpatialGrid, FindsExactlyWhatOverlapsAndEachOnce) {
    // A fixed seed, so that a failure comes again in the next run.
    std::mt19937 random(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    const auto anyBox = [&] {
        // One box in ten may be up to 400 wide, far larger than the rest, so the grid has to cope
        // with both kinds.
        const float most = random() % 10 == 0 ? 400 : 12;
        return Bounds::Around({between(-200, 200), 0, between(-20, 20)},
                              {between(0, most), 1, between(0, most)});
    };

    SpatialGrid grid;
    std::vector<Bounds> boxes(200);
    for (int round = 0; round < 2000; ++round) {
        const int changed = int(random() % boxes.size());
        // Every fifth round empties a box, which may not have been placed at all yet; Remove must
        // bear that.
        boxes[changed] = round % 5 == 0 ? Bounds{} : anyBox();
        boxes[changed].IsEmpty() ? grid.Remove(changed) : grid.Place(changed, boxes[changed]);

        const Bounds asked = anyBox();
        std::vector<int> found, expected;
        grid.ForEachIn(asked, [&](int number) { found.push_back(number); });
        for (int number = 0; number < std::ssize(boxes); ++number)
            if (boxes[number].Overlaps(asked))
                expected.push_back(number);
        // The expected numbers are in ascending order already. Duplicates survive the sorting, so
        // a box found twice fails the comparison.
        std::ranges::sort(found);
        ASSERT_EQ(found, expected);
    }
}
