/*
 * Builds the meshes of cars, a tanker lorry and a kart out of small shapes, with +Z as the front
 * and +X as the right. A car is a Hull up to the height Belt, a Greenhouse of windows and roof
 * standing on that, and extras of its own. CarShell and ParkedCar pack body and paint into one
 * number with ShellVariant, which Shell unpacks to pick the function and the colour. ParkedCar
 * makes its mesh at each call, while the other public functions go through Once or OnceEach.
 */
#include "Content/Models/Vehicles.h"

#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

constexpr Color Paints[CarPaintCount] = {Red, Sky, Yellow, Teal, Pink, Purple};
constexpr Color Gold = Color::Hex(0xffbe21), Windscreen = Color::Hex(0x7cc8ee);
constexpr float Belt = 1.08f;

/// A fixture of the car's side, drawn as a picture in which +X is the front.
Shape OnSides(const Shape& picture, float halfWidth = 0.9f) {
    // The picture faces -Z, so the yaw turns it to the right side with its +X forwards, and
    // mirroring adds the left side. Lift holds it just off the bodywork, as surfaces at the same
    // depth flicker.
    return picture.Yaw(-90).At(halfWidth + Lift, 0, 0).Mirrored();
}

// A car's two ends are described as facing +Z, at z = 0.

Shape Bumper() {
    return Loft(Steel, {{0.28f, 1.6f, 0.3f}, {0.52f, 1.5f, 0.24f}}).Without(Behind).At(0, 0, -0.04f);
}

Shape FrontEnd(Color paint) {
    const Shape headlight = Extrusion(Circle(0.17f, 8), 0.14f, Lamp).Without(Behind).At(0.5f, 0.8f, 0);
    return {headlight.Mirrored(), Bumper(),
            Panel(0.52f, 0.2f, paint.Darker(0.6f)).Yaw(180).At(0, 0.72f, Lift)};
}

Shape RearEnd() {
    const Shape tailLight = Box({0.3f, 0.18f, 0.1f}, Red.Darker(0.2f)).Without(Behind).At(0.48f, 0.7f, 0);
    return {tailLight.Mirrored(), Bumper(), Panel(0.42f, 0.18f, White).Yaw(180).At(0, 0.7f, Lift)};
}

/// Everything below the windows.
Shape Hull(Color paint, float length) {
    const Outline arch{{-0.52, 0.26}, {-0.48, 0.66}, {-0.22, 0.9}, {0.22, 0.9}, {0.48, 0.66}, {0.52, 0.26}};
    const Shape flap = Decal(Circle(0.16f, 6), White) + Decal(Circle(0.1f, 6), Ink).At(0, 0, -Lift);
    // The rear end is moved out to length / 2 first and turned afterwards, which carries it to
    // -length / 2; the other order would leave it at the front, facing backwards. The fuel flap is
    // not mirrored, since the hole is on the left side alone.
    return {
        Loft(
            paint,
            {{0.26f, 1.8f, length, 0.22f}, {0.92f, 1.8f, length, 0.22f}, {Belt, 1.58f, length - 0.3f, 0.18f}})
            .Without(Downward),
        OnSides(Decal(arch, paint.Darker(0.6f)).Row(2, {2 * CarWheelPoint.z, 0, 0})),
        (FrontEnd(paint).At(0, 0, length / 2) + RearEnd().At(0, 0, length / 2).Yaw(180)).Without(Downward),
        flap.Yaw(90).At(-0.9f - Lift, CarFuelHolePoint.y, CarFuelHolePoint.z)};
}

// Extents along Z at the belt and at the roof, with the height counted from Belt. The hatchback's
// -1.55, 0.85, -1.25, 0.35 and 0.58 give glass 2.4 long at 1.08 that narrows to 1.6 at 1.66. The
// bodies fill it by position, so the order of the fields matters.
struct Cabin {
    float rear, front, roofRear, roofFront, height;
};

/// Windows between four pillars, under a roof.
Shape Greenhouse(const Cabin& cabin, Color pillars, Color roof) {
    const float top = Belt + cabin.height, depth = cabin.roofFront - cabin.roofRear;
    const float z = (cabin.roofFront + cabin.roofRear) / 2;
    Shape glass =
        Loft(Windscreen, {{Belt, 1.56f, cabin.front - cabin.rear, 0.11f, (cabin.front + cabin.rear) / 2},
                          {top, 1.34f, depth, 0.11f, z}})
            .Without(Upward, 5)
            .Without(Downward)
            .Shaded(0.55f, Belt, top);
    // The bevelled corners of the glass look along the diagonals and slightly up. Repainting them
    // makes the corner pillars without further shapes.
    for (float yaw : {45.f, 135.f, 225.f, 315.f})
        glass = glass.PaintedFacing(Engine::FromYaw(yaw) * Vec3(0, 0.5f, 1), pillars, 27);
    // The glass reaches 0.78 to each side at the belt and 0.67 at the roof, hence the lean of 0.11
    // over the height. This middle pillar is placed at 0.725, halfway between, so it depends on
    // both widths.
    const Shape pillar =
        Panel(0.1f, cabin.height, pillars).Pitch(glm::degrees(std::atan(0.11f / cabin.height)));
    const float run = cabin.front - cabin.roofFront, slope = std::hypot(run, cabin.height);
    const Shape glint =
        Decal({{-0.42, -0.36}, {-0.22, 0.36}, {-0.06, 0.36}, {-0.26, -0.36}}, Glass.Lighter(0.45f))
            .Scaled({1, slope, 1})
            .At(0, 0, -Lift)
            .Pitch(glm::degrees(std::atan(run / cabin.height)))
            .Yaw(180);
    return {glass, glint.At(0, Belt + cabin.height / 2, cabin.front - run / 2),
            OnSides(pillar.At(z, Belt + cabin.height / 2, 0), 0.725f),
            Loft(roof, {{top, 1.4f, depth + 0.08f, 0.12f, z}, {top + 0.12f, 1.18f, depth - 0.18f, 0.1f, z}})
                .Without(Downward),
            Box({0.2f, 0.14f, 0.1f}, pillars)
                .Without(Downward)
                .At(0.86f, Belt - 0.02f, cabin.front - 0.3f)
                .Mirrored()};
}

Shape RacingStripes(float length, float y, float z) {
    return Panel(0.18f, length, White).Row(2, {0.3f, 0, 0}).Laid().At(0, y + Lift, z);
}

Shape Hatchback(Color paint) {
    return {Hull(paint, 3.6f), Greenhouse({-1.55f, 0.85f, -1.25f, 0.35f, 0.58f}, paint, White),
            RacingStripes(0.76f, Belt, 1.25f)};
}

// A roof's top is at Belt plus the cabin's height plus 0.12, here 0.54 + 0.12 = 0.66. What lies on
// a roof repeats that sum as a plain number, which has to follow when the cabin's height changes.
Shape Saloon(Color paint) {
    return {Hull(paint, 3.85f), Greenhouse({-1.2f, 0.95f, -0.8f, 0.45f, 0.54f}, paint, paint),
            Panel(0.8f, 0.5f, Glass, 0.08f).Laid().At(0, Belt + 0.66f + Lift, -0.08f),
            OnSides(Panel(1.3f, 0.07f, White).Up(0.5f))};
}

Shape Pickup(Color paint) {
    // One loft makes an open box: it climbs the outer wall to 1.3, steps inwards over the rim and
    // goes down again to a rubber floor. Its foot is 0.02 below Belt, so that it sinks into the
    // hull.
    const Shape bed = Loft(paint, {{Belt - 0.02f, 1.62f, 1.55f},
                                   {1.3f, 1.62f, 1.55f},
                                   {1.3f, 1.4f, 1.33f},
                                   {Belt + 0.02f, 1.4f, 1.33f, 0, 0, Rubber}});
    const Shape load = Block({0.7f, 0.45f, 0.9f}, 0.08f, Straw).Yaw(8).At(-0.26f, 0, 0) +
                       Lathe(Steel, 6, {{0.22f, 0}, {0.22f, 0.35f}, {0.12f, 0.48f}}).At(0.4f, 0, -0.2f);
    return {Hull(paint, 3.85f), Greenhouse({-0.25f, 1.05f, -0.18f, 0.65f, 0.6f}, paint, paint),
            (bed + load.Up(Belt)).Without(Downward).At(0, 0, -1.03f)};
}

Shape Camper(Color paint) {
    const Outline board{{0, 1.2},      {0.28, 0.6},   {0.28, -0.6}, {0.14, -1.1},
                        {-0.14, -1.1}, {-0.28, -0.6}, {-0.28, 0.6}};
    const Shape surfboard = Extrusion(board, 0.08f, Orange) + Panel(0.1f, 2, White).At(0, 0, -0.04f - Lift);
    return {Hull(paint, 3.8f), Greenhouse({-1.72f, 1.6f, -1.6f, 1.25f, 0.66f}, Cream, Cream),
            surfboard.Laid().Without(Downward).At(0.18f, Belt + 0.86f, -0.15f),
            OnSides(Decal(Star(0.22f), White).At(0.15f, 0.62f, 0))};
}

Shape OffRoader(Color paint) {
    const Shape rack = Box({0.07f, 0.1f, 1.6f}, Ink).At(0.5f, 0, 0).Mirrored() +
                       Block({0.76f, 0.28f, 0.9f}, 0.07f, Wood).At(0, 0, -0.2f) +
                       Box({0.2f, 0.16f, 0.12f}, Lamp).Row(3, {0.3f, 0, 0}).At(0, 0, 0.75f);
    const Shape spare =
        Lathe(Rubber, 8, {{0.36f, 0}, {0.36f, 0.22f}, {0.2f, 0.22f}, {0, 0.24f, Steel}}).Without(Downward);
    return {Hull(paint, 3.6f), Greenhouse({-1.62f, 0.7f, -1.55f, 0.5f, 0.62f}, Ink, paint),
            rack.Without(Downward).At(0, Belt + 0.74f, -0.52f), spare.Pitch(-90).At(0, 1, -1.76f)};
}

Shape Sports(Color paint) {
    const Shape wing = Box({1.8f, 0.07f, 0.4f}, Ink).Pitch(10).Up(0.3f) +
                       Box({0.08f, 0.3f, 0.2f}, Ink).At(0.55f, 0, 0).Mirrored();
    return {Hull(paint, 3.9f),
            Greenhouse({-1.35f, 0.75f, -0.65f, 0.05f, 0.4f}, paint, paint),
            RacingStripes(1, Belt, 1.27f),
            RacingStripes(0.5f, Belt + 0.52f, -0.3f),
            wing.Without(Downward).At(0, Belt, -1.68f),
            OnSides(Symbols::Badge(Decal(Symbols::Bolt(), Ink), White).Scaled(0.5f).At(0.1f, 0.6f, 0))};
}

Shape Limousine() {
    return {Hull(Gold, 3.95f), Greenhouse({-1.4f, 0.85f, -1.15f, 0.45f, 0.5f}, Gold, White),
            Symbols::Badge(Symbols::Dollar(White), Green)
                .Scaled(1.1f)
                .Laid()
                .Yaw(-90)
                .At(0, Belt + 0.62f + Lift, -0.35f),
            Lathe(Glass, 6, {{0, 0}, {0.24f, 0.24f}, {0.14f, 0.36f, White}}).Flat().At(0, Belt, 1.45f),
            OnSides(Panel(1.3f, 0.1f, White).Up(0.48f))};
}

// Undoes ShellVariant: the remainder is the paint and the quotient the body, so 14 gives
// Paints[2], yellow, and Bodies[2], the pickup. Bodies has to keep the order of CarBody. It stops
// before the limousine, which takes no paint, so 36 to 41 all give the same golden car.
Shape Shell(int variant) {
    const Color paint = Paints[variant % CarPaintCount];
    constexpr Shape (*Bodies[])(Color) = {Hatchback, Saloon, Pickup, Camper, OffRoader, Sports};
    const auto body = std::size_t(variant / CarPaintCount);
    return body < std::size(Bodies) ? Bodies[body](paint) : Limousine();
}

// The paint may lie outside the table, as its sign is dropped and it wraps round: 8 and -8 both
// become 2. The result stays below CarBodyCount * CarPaintCount, the count that CarShell gives to
// OnceEach.
int ShellVariant(CarBody body, int paint) {
    return int(body) * CarPaintCount + std::abs(paint) % CarPaintCount;
}

// The lathe turns about Y, and the roll lays its axle along X with the hub cap facing right. Cap
// and bar are raised by one and two Lifts to keep clear of each other.
Shape Wheel() {
    // The bar across the hub cap shows that the wheel turns.
    return Shape{Lathe(Rubber, 12, {{0.4f, -0.16f}, {0.4f, 0.1f}, {0.33f, 0.17f}}),
                 Decal(Circle(0.23f, 8), White).Laid().Up(0.17f + Lift),
                 Panel(0.3f, 0.09f, Slate).Laid().Up(0.17f + 2 * Lift)}
        .Roll(-90);
}

// A Greenhouse stands on Belt, so it is lowered to zero before it is scaled and only then raised
// to the cab's 1.6; scaled in place, its foot would move too. Its roof ends at 1.6 + 1.4 * 0.67 =
// 2.538, and the lamps start just below, at 2.53.
Shape TankerCab(Color trim) {
    return {Loft(trim, {{0.45f, 2.3f, 1.9f, 0.2f}, {1.5f, 2.3f, 1.9f, 0.2f}, {1.6f, 2.2f, 1.8f, 0.2f}}),
            Greenhouse({-0.62f, 0.62f, -0.62f, 0.4f, 0.55f}, trim, trim).Up(-Belt).Scaled(1.4f).Up(1.6f),
            FrontEnd(trim).Scaled({1.35f, 1.2f, 1}).At(0, 0, 0.95f),
            Box({0.24f, 0.12f, 0.16f}, Orange).Row(3, {0.5f, 0, 0}).At(0, 2.53f, 0.2f),
            Cylinder(0.1f, 2, Steel, 6).At(1, 0.9f, -1.08f).Mirrored(),
            OnSides(Panel(1.4f, 0.16f, White).Up(1.3f), 1.15f)};
}

Shape TankerBarrel(Color trim) {
    // A colour belongs to the band that ends at its point: white from -2.05 to -1.6, trim to -1.2,
    // white to 1.2, and likewise up to the other end.
    const Shape barrel = Lathe(Steel, 12,
                               {{0.6f, -2.35f},
                                {1.1f, -2.05f},
                                {1.1f, -1.6f, White},
                                {1.1f, -1.2f, trim},
                                {1.1f, 1.2f, White},
                                {1.1f, 1.6f, trim},
                                {1.1f, 2.05f, White},
                                {0.6f, 2.35f, Steel}});
    const Shape badge = Symbols::Badge(Symbols::OfFuel(Fuel::Global, White), Green).Scaled(1.15f);
    return {barrel.Pitch(90), badge.At(0, 0, -1.1f).Pitch(30).Yaw(90).Mirrored(),
            Lathe(Slate, 8, {{0.3f, 0}, {0.3f, 0.14f}, {0.2f, 0.2f, Yellow}}).Row(2, {0, 0, 1.5f}).Up(1.02f)};
}

} // namespace

MeshPtr CarShell(CarBody body, int paint) {
    return OnceEach(ShellVariant(body, paint), CarBodyCount * CarPaintCount, Shell);
}

MeshPtr CarWheel() {
    return Once([] { return Wheel(); });
}

MeshPtr ParkedCar(CarBody body, int paint) {
    return (Shell(ShellVariant(body, paint)) + Wheel().At(CarWheelPoint).Mirrored().MirroredZ()).ToMesh();
}

MeshPtr Tanker(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        // Scaling by 1.3 turns the wheel's radius of 0.4 into 0.52, which is also the height of
        // its hub, so it just touches the ground. The rear axles are centred on -2, at -2.575 and
        // -1.425.
        const Shape wheels = Wheel().Scaled(1.3f).At(1.05f, 0.52f, 0).Mirrored();
        return Standing({TankerCab(Trim(where)).At(0, 0, 2.45f), TankerBarrel(Trim(where)).At(0, 2, -1.1f),
                         Box({1.7f, 0.55f, 5.2f}, Ink).At(0, 0.45f, -0.85f),
                         Block({2.5f, 0.14f, 2.5f}, 0.06f, Trim(where)).At(0, 1.06f, -2),
                         wheels.At(0, 0, 2.4f), wheels.Row(2, {0, 0, 1.15f}).At(0, 0, -2),
                         Block({2.2f, 0.5f, 1.3f}, 0.1f, Steel).At(0, 0.42f, 0.4f)});
    });
}

MeshPtr Kart() {
    return Once([] {
        const Shape steering = Lathe(Ink, 8, {{0.2f, 0}, {0.2f, 0.05f}, {0.13f, 0.05f}, {0, 0.03f, Yellow}});
        // The wheels shrink less along X, their axle, than in radius, which makes them broad for
        // their size. The radius becomes 0.4 * 0.62 = 0.248, to suit hubs at 0.25.
        return Standing({Loft(Red, {{0.1f, 0.95f, 1.9f, 0.2f}, {0.3f, 0.9f, 1.8f, 0.2f}}),
                         Loft(Red, {{0.3f, 0.7f, 0.75f, 0.12f, 0.55f}, {0.58f, 0.52f, 0.5f, 0.1f, 0.52f}}),
                         Decal(Star(0.2f), White).Laid().At(0, 0.58f + Lift, 0.55f),
                         Block({1.3f, 0.14f, 0.26f}, 0.05f, White).At(0, 0.1f, 0.98f),
                         Block({0.66f, 0.55f, 0.16f}, 0.06f, Ink).At(0, 0.3f, -0.52f),
                         Block({1.3f, 0.08f, 0.32f}, 0.03f, Yellow).At(0, 0.75f, -0.88f),
                         Box({0.08f, 0.45f, 0.14f}, Steel).At(0.3f, 0.3f, -0.85f).Mirrored(),
                         steering.Pitch(-55).At(0, 0.72f, 0.26f),
                         Wheel().Scaled({0.9f, 0.62f, 0.62f}).At(0.6f, 0.25f, 0.55f).Mirrored().MirroredZ()});
    });
}

} // namespace Content::Models
