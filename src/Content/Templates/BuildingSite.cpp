/*
 * Dresses a plot that is still to be built on: ground and tape, a sign for the coming room, a cone
 * and scattered heaps of supplies. PegOut does the ground and tape alone, and AddBuildingSite adds
 * the rest around the sign's place.
 */
#include "Content/Templates/BuildingSite.h"

#include "Content/Models/Placing.h"
#include "Content/Models/Street.h"
#include "Content/Models/Works.h"
#include "Engine/Navigation/Footprint.h"

namespace Content::Templates {

namespace {

/// Wide enough to walk between any two heaps.
constexpr float SuppliesSpacing = 3.3f;
constexpr float BoardInset = 1.9f;

void AddSupplies(SceneObject& site, Vec2 size, Vec3 board) {
    // The seed comes from the area, so a plot gets the same heaps each time.
    RandomSequence chance(std::uint64_t(size.x * size.y));
    // A side of 10 gives three cells; the minimum of one keeps narrow plots from dividing by zero.
    const Vec2 cells = glm::max(glm::round(size / SuppliesSpacing), 1.f);
    int variant = chance.Between(0, Models::BuildingSuppliesCount);
    for (float row = 0; row < cells.y; ++row) {
        for (float column = 0; column < cells.x; ++column) {
            const Vec2 within{chance.Range(0.45f, 0.55f), chance.Range(0.35f, 0.65f)};
            const Vec3 place = AtHeight(((Vec2{column, row} + within) / cells - 0.5f) * (size - 0.4f));
            // With three or more columns, every third cell stays empty, shifting by row: column 1
            // in row 0, column 2 in row 1, column 0 in row 2.
            const bool isLeftFree = cells.x > 2 && int(row + 2 * column) % 3 == 2;
            // Heaps keep 2.2 away from the sign.
            if (Distance(place, board) > 2.2f && !isLeftFree)
                AddProp(site, Models::BuildingSupplies(variant++), place, chance.Range(-20, 20));
        }
    }
}

} // namespace

void PegOut(SceneObject& site, Vec2 size, Setting setting) {
    Models::AddFlatModel(site, Models::SiteGround(size, setting));
    Models::AddModel(site, Models::SiteTape(size - 0.5f));
}

void AddBuildingSite(SceneObject& parent, const Rect& plot, Models::Room room, Setting setting) {
    SceneObject& site = parent.AddChild("BuildingSite", AtHeight(plot.Center()));
    const Vec2 size = plot.Size() - 0.3f;
    PegOut(site, size, setting);

    const Vec3 board{size.x / 2 - BoardInset, 0, 1};
    Models::AddModel(AddProp(site, Models::SignTrestle(), board), Models::RoomSign(room, setting),
                     Models::SignTrestleTopPoint);
    Models::AddModel(site, Models::TrafficCone(), board + Vec3(1, 0, -0.9f));
    AddSupplies(site, size, board);
}

void WrapUntilBought(Structure& structure) {
    AddProp(structure.AreaOnlyAt(0), Models::WrappedFitting(), {});
}

} // namespace Content::Templates
