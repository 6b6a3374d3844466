/*
 * Answers questions about the player and the ground of the loaded scene: which triggers the player
 * touches, how far a station is, and where cars pass. The constructor stamps the lanes into a
 * coarse grid once, and lane queries afterwards only read a cell, so lanes that change later are
 * not seen. Everything is measured on the ground, without height.
 */
#include "drive/Autopilot/Lot.h"

#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Physics/Collider.h"
#include "drive/Driver.h"

namespace Drive {

using namespace Engine;

namespace {
constexpr float LaneCell = 0.5f;
/// From the middle of a lane to the first place where a passing car takes no notice of a person.
constexpr float LaneReach = 1.75f;
} // namespace

std::optional<Lot> Lot::Survey() {
    auto* player = Scenes::FindFirst<Root::Character::Player>();
    return player ? std::optional(Lot(*player)) : std::nullopt;
}

Lot::Lot(Root::Character::Player& player)
    : _player(player), _playerRadius(player.Get<Collider>().WorldVolume().radius) {
    if (NavigationGraph::Active())
        MarkLanes();
}

bool Lot::IsPlayerIn(const Collider& trigger) const {
    return GroundOf(trigger).DistanceTo(PlayerPoint()) <= _playerRadius;
}

float Lot::DistanceTo(const Component& station) const {
    return Distance(PlayerPoint(), OnGround(station.Position()));
}

void Lot::MarkLanes() {
    std::vector<Vec2> points;
    Bounds bounds;
    for (const Lane& lane : NavigationGraph::Active()->Roads().Lanes())
        for (const GroundPose& pose : lane.track.Poses())
            bounds.Add(AtHeight(points.emplace_back(pose.point)));
    if (points.empty())
        return;
    // The margin of 3.5 is twice what is stamped below, so each stamped point has a cell and the
    // optional can be dereferenced unchecked. Lane points from x = 10 to 20 give a corner at 6, a
    // width of 18 and 36 columns.
    const Vec2 corner = glm::floor(OnGround(bounds.min) - 2 * LaneReach);
    const Vec2 size = glm::ceil(OnGround(bounds.max) + 2 * LaneReach - corner);
    _laneBounds = {corner.x, corner.y, size.x, size.y};
    _laneCells.resize(std::size_t(size.x / LaneCell) * std::size_t(size.y / LaneCell));

    // That is 7 steps of a quarter unit, a disc of radius 1.75 around each point. Steps of half a
    // cell leave no gaps in the disc.
    constexpr int Steps = int(LaneReach / LaneCell * 2);
    for (const Vec2& point : points)
        for (int x = -Steps; x <= Steps; ++x)
            for (int y = -Steps; y <= Steps; ++y)
                if (x * x + y * y <= Steps * Steps)
                    _laneCells[*LaneCellAt(point + Vec2(x, y) * (LaneCell / 2))] = true;
}

std::optional<std::size_t> Lot::LaneCellAt(Vec2 point) const {
    if (!_laneBounds.Contains(point))
        return std::nullopt;
    const glm::ivec2 cell((point - _laneBounds.Min()) / LaneCell);
    // The cap keeps a point on the far edge from indexing past the last cell.
    return std::min(std::size_t(cell.y * int(_laneBounds.width / LaneCell) + cell.x), _laneCells.size() - 1);
}

bool Lot::IsOnLane(Vec2 point) const {
    const auto cell = LaneCellAt(point);
    return cell && _laneCells[*cell];
}

Collider& TriggerOf(const Component& station) {
    for (const auto& component : station.GetObject().Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->IsTrigger())
            return *collider;
    throw CommandError(station.ToString() + " has no trigger to walk into");
}

Footprint GroundOf(const Collider& collider) {
    return Footprint::Under(collider.WorldVolume());
}

} // namespace Drive
