/*
 * Shapes the plugs, sockets and cable pieces of the prototype, and the yard around them. Round
 * parts are turned about the upright axis and then pitched by 90 degrees, which lays them along Z.
 * Grip and nose both take their joint from `PlugContactPoint`, so they keep meeting if that point
 * moves along Z.
 */
#include "Content/Models/Cables.h"

#include "Content/Models/Kit.h"
#include "Content/Models/Symbols.h"

namespace Content::Models {

MeshPtr PlugGrip() {
    return Once([] {
        const Color rib = White.Darker(0.3f);
        // The profile begins at -0.05, behind the origin, so that the grip overlaps the cable's
        // end. Rows that repeat the radius 0.085 are there to change colour and form the ribs.
        return Lathe(White, 12,
                     {{0.055f, -0.05f},
                      {0.085f, 0.04f},
                      {0.085f, 0.1f, rib},
                      {0.085f, 0.13f, White},
                      {0.085f, 0.17f, rib},
                      {0.085f, 0.2f, White},
                      {0.095f, 0.26f},
                      {0.125f, 0.29f},
                      {0.125f, PlugContactPoint.z}})
            .Pitch(90);
    });
}

MeshPtr PlugNose() {
    return Once([] {
        return Lathe(Steel, 10, {{0.07f, 0}, {0.07f, 0.1f}, {0.05f, 0.14f}}).Pitch(90).At(PlugContactPoint);
    });
}

MeshPtr SocketCollar() {
    return Once([] { return Lathe(White, 14, {{0.16f, 0}, {0.2f, 0.04f}, {0.2f, 0.14f}}).Pitch(90); });
}

MeshPtr SocketMouth() {
    return Once([] {
        return Shape{Decal(Circle(0.1f, 12), Ink), Border(Circle(0.12f, 12), 0.025f, Steel).At(0, 0, -0.004f)}
            .At(0, 0, -Lift);
    });
}

MeshPtr CablePoint() {
    return Once([] { return Ball(0.5f, White); });
}

MeshPtr CableSegment() {
    // Lowering the pipe by half its length centres it before the pitch; afterwards the same step
    // would push it sideways.
    return Once([] { return Cylinder(0.5f, 2, White).Up(-1).Pitch(90); });
}

MeshPtr SocketPost() {
    return Once([] {
        const Shape badge = Symbols::Badge(Symbols::OfFuel(Fuel::Yellow, Orange), White).Scaled(0.4f);
        // The badge sits just before the front of the post, which is 0.46 deep and so ends at
        // -0.23.
        return Standing(
            {Block({0.8f, 0.15f, 0.7f}, 0.05f, Pavement), Block({0.66f, 1.6f, 0.46f}, 0.08f, Cream),
             RoundedBox({0.78f, 0.18f, 0.56f}, 0.06f, Teal).Up(1.55f), badge.At(0, 1.3f, -0.23f - Lift)});
    });
}

MeshPtr Yard(float side, Vec2 bay) {
    // Being 0.4 longer than the side, the kerb reaches 0.2 past both ends, so the four copies
    // close the corners.
    const Shape kerb = Block({side + 0.4f, 0.12f, 0.4f}, 0.04f, Pavement).At(0, 0, side / 2);
    const Shape markings = Border(Rectangle(5.2f, 2.8f, 0.2f), 0.12f, Marking).Laid().At(bay.x, Lift, bay.y);
    // Dashes stand 2 apart and stop short of the kerbs: a side of 20 gets 9, with centres from -8
    // to 8.
    const Shape lane =
        Panel(1, 0.14f, Marking).Laid().Row(int(side / 2) - 1, {2, 0, 0}).At(0, Lift, -side / 5);
    return Shape{lane, Panel(500, 500, Grass).Laid().Up(-0.05f), Panel(side, side, Asphalt).Laid(),
                 kerb.Around(4), markings}
        .ToMesh();
}

} // namespace Content::Models
