#pragma once

#include "Engine/Navigation/Track.h"

namespace Engine {

/// A one-way lane. It branches off every lane that its start lies on, and merges into those under its end.
struct Lane {
    Track track;
    /// Cars enter a bay to stop in it, and never take it as a short cut.
    bool isBay = false;
};

/// The lanes of a scene, and the search for a way along them.
class LaneNetwork {
public:
    explicit LaneNetwork(std::vector<Lane> lanes = {});

    /// Replaces the things that stand on the lanes. Ways lead around them wherever they can.
    void SetObstacles(std::vector<Footprint> obstacles);
    const std::vector<Footprint>& Obstacles() const { return _obstacles; }
    int Version() const { return _version; }

    /// The way from the pose to the place nearest to `to` that can be reached without turning back.
    /// It begins exactly at the pose, also when that is beside the lanes.
    Track FindWay(const GroundPose& from, Vec2 to) const;
    std::span<const Lane> Lanes() const { return _lanes; }

private:
    struct Place {
        std::size_t lane = 0;
        float distance = 0;
    };

    struct Junction {
        Place from;
        Place to;
    };

    /// A way of getting onto a lane, as the search found it.
    struct Arrival {
        Place place;
        float cost = 0;
        int previous = -1;
        float leftPreviousAt = 0;
    };

    std::vector<Place> PlacesUnder(const GroundPose& pose) const;
    Place PlaceToJoin(Vec2 point) const;
    std::vector<Arrival> Search(std::span<const Place> starts) const;
    float Cost(const Place& from, float to) const;
    void AppendWay(Track& way, std::span<const Arrival> arrivals, int last, float to) const;

    std::vector<Lane> _lanes;
    std::vector<Junction> _junctions;
    std::vector<Footprint> _obstacles;
    std::vector<Place> _blockedPlaces;
    int _version = 0;
};

} // namespace Engine
