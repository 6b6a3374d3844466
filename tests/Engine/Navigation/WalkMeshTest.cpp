/*
 * Builds a walkable mesh around rectangular obstacles and checks the paths, edges and version
 * number that come of it. The fixture holds one mesh of 40 by 40 around the origin; Build replaces
 * its obstacles and rebuilds it, and Path then searches from the walkable place nearest to the
 * start. A path lists the corners to walk to, without the start, so a straight walk has one entry.
 */
#include "Engine/Navigation/WalkMesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// How far a walker's centre keeps from obstacles; expected places below are an obstacle's side
// moved out by this.
constexpr float Clearance = 0.3f;

class WalkMeshTest : public testing::Test {
protected:
    void Build(std::vector<Footprint> obstacles) {
        mesh.SetObstacles(obstacles);
        mesh.Rebuild();
    }

    // Nearest is dereferenced unchecked, so the mesh must have walkable ground for the start.
    std::vector<Vec2> Path(Vec2 from, Vec2 to) { return mesh.FindPath(*mesh.Nearest(from), to); }

    WalkMesh mesh{{-20, -20, 40, 40}, Clearance};
};

TEST_F(WalkMeshTest, OpenGroundIsCrossedInAStraightLine) {
    Build({});
    for (const Vec2& to : {Vec2{17, 9}, Vec2{-3, 18}, Vec2{19, -4}, Vec2{-17.5f, -15}}) {
        const auto path = Path({-18, -16}, to);
        ASSERT_EQ(path.size(), 1u);
        EXPECT_LT(Distance(path[0], to), 1e-3f);
    }
}

TEST_F(WalkMeshTest, AThinWallIsPassedThroughItsDoor) {
    // The door is 1.1 wide; with 0.3 kept free on both sides, 0.5 remains for the walker's centre.
    const std::vector walls{Footprint::Between({-20, 0}, {5, 0.02f}),
                            Footprint::Between({6.1f, 0}, {20, 0.02f})};
    Build(walls);
    Vec2 at{-5, -5};
    for (const Vec2& corner : Path(at, {-5, 5})) {
        // Samples each leg at a hundred points. The end is left out because the next leg starts
        // there.
        for (float t = 0; t < 1; t += 0.01f)
            for (const Footprint& wall : walls)
                ASSERT_GT(wall.DistanceTo(Lerp(at, corner, t)), Clearance / 3);
        at = corner;
    }
    EXPECT_LT(Distance(at, Vec2{-5, 5}), 1e-3f);
}

TEST_F(WalkMeshTest, EveryEdgeCanBeWalkedAlongAlsoWhereAWallEndsOnTheSeamOfTwoTiles) {
    constexpr float Seam = -2;
    // The first wall's left side is at -1.75, and 0.3 further out the walkable edge falls at
    // -2.05, just past the seam.
    Build({Footprint::Between({Seam + 0.25f, 0.1f}, {Seam + 0.35f, 3}),
           Footprint::Between({Seam - 1.55f, 0.1f}, {Seam - 1.45f, 3})});
    for (const auto& outline : mesh.Polygons()) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            // Goes 0.04 along the edge from both of its ends; Slide must get there and not stick
            // at a corner.
            for (const auto& [from, towards] : {std::pair{a, b}, std::pair{b, a}}) {
                const Vec2 to = from + Normalized(towards - from) * 0.04f;
                EXPECT_LT(Distance(mesh.Slide(*mesh.Nearest(from), to).point, to), 1e-3f)
                    << to.x << " " << to.y;
            }
        }
    }
}

TEST_F(WalkMeshTest, APlaceOutOfReachLeadsToTheNearestThatIsNot) {
    Build({Footprint::Between({-20, 10}, {20, 11}), Footprint::Between({0, 0}, {4, 2})});
    // A goal inside the box, one outside the area and one behind a wall across the whole width.
    // The last, at z 15, leads to 10 - 0.3 = 9.7 on the near side.
    const std::pair<Vec2, Vec2> cases[] = {
        {{2, 0.4f}, {2, -Clearance}}, {{-90, 3}, {-20, 3}}, {{-7, 15}, {-7, 10 - Clearance}}};
    for (const auto& [goal, nearest] : cases)
        EXPECT_LT(Distance(Path({9, -9}, goal).back(), nearest), 0.2f) << goal.x;
}

TEST_F(WalkMeshTest, OnlyTheTilesUnderAChangeAreRebuilt) {
    const Footprint far = Footprint::Between({-15, -15}, {-12, -12});
    const Footprint box = Footprint::Between({0, 0}, {1, 1});
    Build({far});
    const int version = mesh.Version();
    Build({box, far});
    EXPECT_EQ(mesh.Version(), version + 1);
    EXPECT_GT(Path({-3, 0.5f}, {3, 0.5f}).size(), 1u);

    // The same obstacles in another order are no change, so the version stays as it was.
    Build({far, box});
    EXPECT_EQ(mesh.Version(), version + 1);
    Build({far});
    EXPECT_EQ(Path({-3, 0.5f}, {3, 0.5f}).size(), 1u);
}

} // namespace
} // namespace Engine
