/*
 * Finds a car's way along a network of lanes. The constructor links lanes into junctions wherever
 * one starts or ends on another, and SetObstacles marks the places on them that are blocked.
 * FindWay puts the car on a lane, lets Search work out the cheapest arrival at each junction,
 * picks the arrival whose lane passes nearest to the goal, and has AppendWay string the stretches
 * together.
 */
#include "Engine/Navigation/LaneNetwork.h"

#include <tuple>

namespace Engine {
namespace {

/// Lanes this close together, and this near to parallel, are on the same spot.
constexpr float SameSpot = 0.02f;
// The cosine of about 8 degrees.
constexpr float SameHeading = 0.99f;

// A unit of bay costs as much as 20 of open lane, so ways avoid passing through bays.
constexpr float BayCostFactor = 20;
// High enough to make long detours worthwhile, yet finite, so that a goal behind an obstacle still
// gets a way.
constexpr float BlockedCost = 10'000;
/// How far past an obstacle's outline the middle of a car has to stay.
constexpr float ObstacleClearance = 0.9f;
/// The least distance in which a car beside the lanes steers onto one.
constexpr float JoiningDistance = 4;

} // namespace

LaneNetwork::LaneNetwork(std::vector<Lane> lanes) : _lanes(std::move(lanes)) {
    for (std::size_t lane = 0; lane < _lanes.size(); ++lane) {
        const Track& track = _lanes[lane].track;
        // A lane may branch off from the middle of another, so its start is matched against whole
        // lanes and not just their ends. The loop below does the same for lanes that merge.
        for (const Place& place : PlacesUnder(track.At(0)))
            if (place.lane != lane)
                _junctions.push_back({place, {lane, 0}});
        for (const Place& place : PlacesUnder(track.At(track.Length())))
            if (place.lane != lane)
                _junctions.push_back({{lane, track.Length()}, place});
    }
}

void LaneNetwork::SetObstacles(std::vector<Footprint> obstacles) {
    // The version stays as it is when nothing has changed. The comparison minds the order, so the
    // same obstacles in another order count as a change.
    if (obstacles == _obstacles)
        return;
    _obstacles = std::move(obstacles);
    _blockedPlaces.clear();
    for (const Footprint& obstacle : _obstacles) {
        for (std::size_t lane = 0; lane < _lanes.size(); ++lane) {
            const Track& track = _lanes[lane].track;
            // A cheap test first, with a circle around the whole footprint.
            if (!track.MayBeNear(obstacle.center, Length(obstacle.Reach()) + ObstacleClearance))
                continue;
            const float distance = track.Nearest(obstacle.center);
            if (obstacle.DistanceTo(track.At(distance).point) < ObstacleClearance)
                _blockedPlaces.push_back({lane, distance});
        }
    }
    ++_version;
}

// Gives at most one place for each lane. The heading rules out lanes that merely cross here or run
// the other way.
std::vector<LaneNetwork::Place> LaneNetwork::PlacesUnder(const GroundPose& pose) const {
    std::vector<Place> places;
    for (std::size_t lane = 0; lane < _lanes.size(); ++lane) {
        const Track& track = _lanes[lane].track;
        if (!track.MayBeNear(pose.point, SameSpot))
            continue;
        const float distance = track.Nearest(pose.point);
        const GroundPose found = track.At(distance);
        if (Distance(found.point, pose.point) < SameSpot && dot(found.heading, pose.heading) > SameHeading)
            places.push_back({lane, distance});
    }
    return places;
}

LaneNetwork::Place LaneNetwork::PlaceToJoin(Vec2 point) const {
    Place best;
    float leastGap = INFINITY;
    for (std::size_t lane = 0; lane < _lanes.size(); ++lane) {
        const Track& track = _lanes[lane].track;
        const float distance = track.Nearest(point);
        const float gap = Distance(track.At(distance).point, point);
        if (gap < leastGap) {
            leastGap = gap;
            // The wider the gap, the further ahead it joins, which leaves room to steer: from 3
            // units beside the lane it aims 7 further on, or at the lane's end if that comes
            // sooner.
            best = {lane, std::min(distance + JoiningDistance + gap, track.Length())};
        }
    }
    return best;
}

// Blocked places count strictly between the two distances, so one exactly at the start adds
// nothing. Ten units of bay with one block inside cost 10 * 20 + 10,000 = 10,200. It is never
// negative while `to` is not behind `from`, and Search relies on that.
float LaneNetwork::Cost(const Place& from, float to) const {
    const auto blocks = [&](const Place& place) {
        return place.lane == from.lane && place.distance > from.distance && place.distance < to;
    };
    return (to - from.distance) * (_lanes[from.lane].isBay ? BayCostFactor : 1) +
           float(std::ranges::count_if(_blockedPlaces, blocks)) * BlockedCost;
}

/// Dijkstra's search. The first entries stand for the junctions, at an endless cost when out of reach.
std::vector<LaneNetwork::Arrival> LaneNetwork::Search(std::span<const Place> starts) const {
    std::vector<Arrival> arrivals;
    // Arrival i belongs to junction i, which the loop below depends on; the starts have to come
    // after them.
    for (const Junction& junction : _junctions)
        arrivals.push_back({junction.to, INFINITY});
    std::vector<int> open;
    for (const Place& start : starts) {
        open.push_back(int(arrivals.size()));
        arrivals.push_back({start});
    }

    while (!open.empty()) {
        const auto cheapest = std::ranges::min_element(open, {}, [&](int i) { return arrivals[i].cost; });
        const int index = *cheapest;
        open.erase(cheapest);
        const Arrival here = arrivals[index];
        for (std::size_t i = 0; i < _junctions.size(); ++i) {
            const Place& turnOff = _junctions[i].from;
            // Cars do not drive backwards, so a junction behind the arrival is out of reach. The
            // tolerance admits one that lies a hair behind on the same spot, and the maximum below
            // keeps that stretch from having a negative length.
            if (turnOff.lane != here.place.lane || turnOff.distance < here.place.distance - SameSpot)
                continue;
            const float leftAt = std::max(turnOff.distance, here.place.distance);
            const float cost = here.cost + Cost(here.place, leftAt);
            if (cost >= arrivals[i].cost)
                continue;
            // A finite cost means that it is in the open list already. One that has been taken out
            // cannot become cheaper, because no stretch has a negative cost.
            if (std::isinf(arrivals[i].cost))
                open.push_back(int(i));
            arrivals[i] = {_junctions[i].to, cost, index, leftAt};
        }
    }
    return arrivals;
}

// Starts with the car's own pose, and without lanes that is the whole way. A car on no lane first
// gets a joining curve, and the search begins where that curve ends.
Track LaneNetwork::FindWay(const GroundPose& from, Vec2 to) const {
    Track way;
    way.Append(from);
    if (_lanes.empty())
        return way;

    std::vector<Place> starts = PlacesUnder(from);
    if (starts.empty()) {
        starts = {PlaceToJoin(from.point)};
        way = Track::Joining(from, _lanes[starts[0].lane].track.At(starts[0].distance));
    }

    const std::vector<Arrival> arrivals = Search(starts);
    int best = -1;
    float bestEnd = 0;
    float leastGap = INFINITY;
    float leastCost = INFINITY;
    // From the back, where the starts are: they are always within reach.
    for (int i = int(arrivals.size()) - 1; i >= 0; --i) {
        const Arrival& arrival = arrivals[i];
        const Track& track = _lanes[arrival.place.lane].track;
        if (std::isinf(arrival.cost) || !track.MayBeNear(to, leastGap + SameSpot))
            continue;
        const float end = track.Nearest(to, arrival.place.distance);
        const float gap = Distance(track.At(end).point, to);
        const float cost = arrival.cost + Cost(arrival.place, end);
        // Nearness to the goal comes first, and cost decides between gaps that are as good as
        // equal. After a gap of 0.50 at cost 40, one of 0.51 at cost 30 wins.
        if (gap < leastGap - SameSpot || (gap < leastGap + SameSpot && cost < leastCost)) {
            best = i;
            bestEnd = end;
            leastGap = gap;
            leastCost = cost;
        }
    }
    if (best >= 0)
        AppendWay(way, arrivals, best, bestEnd);
    return way;
}

void LaneNetwork::AppendWay(Track& way, std::span<const Arrival> arrivals, int last, float to) const {
    const Arrival& arrival = arrivals[last];
    // Goes back to the start before it appends anything, so the stretches come out in driving
    // order.
    if (arrival.previous >= 0)
        AppendWay(way, arrivals, arrival.previous, arrival.leftPreviousAt);
    // Where two lanes meet they differ by a hair, which must not become a sideways step.
    const float from = arrival.place.distance + 2 * SameSpot;
    // A stretch of 0.04 or less is dropped altogether.
    if (from < to)
        way.Append(_lanes[arrival.place.lane].track, from, to);
}

} // namespace Engine
