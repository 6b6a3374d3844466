/*
 * Searches ways through a small fixed network of three lanes and measures the tracks that come
 * back. Lanes are built from corner points on the ground, and the checks look at where a way ends,
 * which way it heads and which points it passes.
 */
#include "Engine/Navigation/LaneNetwork.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

Lane LaneThrough(std::vector<Vec2> corners, bool isBay = false) {
    return {Track::Through(corners, 3), isBay};
}

/// A road along Z with a lay-by on its right, and a bay that cuts across to a second road on its left.
LaneNetwork Roads() {
    return LaneNetwork({LaneThrough({{0, 0}, {0, 60}, {-20, 60}, {-20, 80}}),
                        LaneThrough({{0, 5}, {0, 8}, {5, 13}, {5, 25}, {0, 30}, {0, 33}}),
                        LaneThrough({{0, 35}, {0, 40}, {-20, 55}, {-20, 70}}, true)});
}

float GapTo(const Track& way, Vec2 point) {
    return Distance(way.At(way.Nearest(point)).point, point);
}

Vec2 EndOf(const Track& way) {
    return way.Poses().back().point;
}

TEST(LaneNetworkTest, AWayEndsAtTheNearestPlaceAhead) {
    // Pairs of goal and expected end. A goal beside a lane is drawn onto it, as {9, 20} onto the
    // lay-by at x 5; one behind the start at z 3 gives a way that ends where it starts.
    const std::pair<Vec2, Vec2> cases[] = {{{0, 17.13f}, {0, 17.13f}},
                                           {{5, 19.9f}, {5, 19.9f}},
                                           {{9, 20}, {5, 20}},
                                           {{-20, 200}, {-20, 80}},
                                           {{0, 1}, {0, 3}}};
    for (const auto& [goal, end] : cases)
        EXPECT_LT(Distance(EndOf(Roads().FindWay({{0, 3}}, goal)), end), 1e-3f) << goal.y;
}

TEST(LaneNetworkTest, AWayStartsAtTheCarAndNeverRunsSideways) {
    for (const GroundPose& start : {GroundPose{{0, 1}}, GroundPose{{-1.5f, 0}}, GroundPose{{0.01f, 6}}}) {
        const Track way = Roads().FindWay(start, {5, 20});
        EXPECT_EQ(way.At(0).point, start.point);
        for (float at = 0; at + 0.2f < way.Length(); at += 0.05f) {
            const Vec2 step = way.At(at + 0.2f).point - way.At(at).point;
            // The chord over 0.2 is compared with the heading at its middle; a cosine of 0.995
            // allows about 5.7 degrees between them.
            ASSERT_GT(dot(Normalized(step), way.At(at + 0.1f).heading), 0.995f) << at;
        }
    }
}

TEST(LaneNetworkTest, WaysKeepOutOfBaysAndAroundObstacles) {
    LaneNetwork roads = Roads();
    // Searches anew at each call, so the answer follows the obstacles set last.
    const auto passes = [&](Vec2 point) { return GapTo(roads.FindWay({{0, 1}}, {-20, 78}), point) < 0.1f; };
    EXPECT_TRUE(passes({0, 20}));
    EXPECT_TRUE(passes({-10, 60}));

    // Centre and half extents: this blocks z 18 to 22 on the road and leaves the lay-by at x 5
    // free.
    roads.SetObstacles({{{0, 20}, {1, 2}}});
    EXPECT_TRUE(passes({5, 20}));
    roads.SetObstacles({});
    EXPECT_TRUE(passes({0, 20}));
}

} // namespace
} // namespace Engine
