#pragma once

#include "Content/Models/Palette.h"
#include "Content/Prelude.h"

namespace Content {

/// What differs between the lots. All are laid out like a ladder, seen here from above with +Z (north) at the
/// top. Traffic runs south, towards the camera, and each rung is a row given by its Z.
///
///                  aisle          road
///      buildings     |<- parking --|
///      and their     |<- entrance -|
///      pavement      |    plaza    |
///                    |--- pumps -->|
///                    '--- exit --->|
///
/// So a car can go from any parking place to any pump, and out. Points on the ground are (x, z).
struct SitePlan {
    static constexpr float RoadX = 7;
    static constexpr float FarLaneX = 10.4f;
    static constexpr float AisleX = -8;
    static constexpr float LaneWidth = 3.8f;
    static constexpr float TurnRadius = 3.5f;
    /// Between these two lie the islands that part the rows.
    static constexpr float IslandWest = -5.9f;
    static constexpr float IslandEast = 5;
    /// The buildings' plots reach up to the pavement's west edge.
    static constexpr float PavementWest = -12.5f;
    static constexpr float PavementEast = AisleX - LaneWidth / 2;

    /// Any closer, and a car that turns into its bay would stop for the one in the next.
    static constexpr float PumpPitch = 6;
    static constexpr float ParkingPitch = 4.8f;
    /// From a row's middle north to the middle of its island.
    static constexpr float PumpIslandOffset = 2.95f;
    static constexpr float ParkingIslandOffset = ParkingPitch / 2;

    struct Pump {
        std::string structureId;
        float row = 0;
        std::vector<Models::Fuel> fuels;
    };

    struct Parking {
        std::string structureId;
        std::vector<float> rows;
    };

    Models::Setting setting = Models::Setting::Country;
    /// From north to south. The first lies beside the plaza.
    std::vector<Pump> pumps;
    /// From south to north.
    std::vector<Parking> parking;
    float entranceRow = 0;
    float exitRow = 0;
    /// The corners of the fence, from the road's verge in the south round the buildings to that in the north.
    std::vector<Vec2> fence;

    /// These three stand on the plaza.
    Vec3 playerStart{0};
    Vec3 tank{0};
    Vec3 tanker{0};
    /// Where people cross the aisle to the plaza: clear of the tank, whose stand it leads to.
    float plazaCrossingRow = 0;

    std::vector<float> ParkingRows() const;
    /// The smallest rectangle around the fence.
    Rect Lot() const;
    /// The paved island between the first pump's bay and the entrance.
    Rect Plaza() const;
};

} // namespace Content
