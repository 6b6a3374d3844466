/*
 * Builds what each person wears: CostumeOf picks the colours, headwear, outfit and gloves, and the
 * helpers above it supply the shapes. Headwear is built about the middle of the head; a hat is
 * modelled standing on its origin, then seated by Worn, with Nape adding the hair beneath. Outfits
 * are built about the waist. Flat pictures are modelled with their front to -Z while a person
 * faces +Z, so OnHead and OnChest turn them round before moving them out to the surface, and
 * OnBack leaves them as they are.
 */
#include "Content/Models/Costumes.h"

#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

constexpr Color Fair = Color::Hex(0xffd3b0), Tan = Color::Hex(0xeab183), Brown = Color::Hex(0xb0744c);
constexpr Color Chestnut = Color::Hex(0x70432a), Raven = Color::Hex(0x4a3632), Blond = Color::Hex(0xf7cf62);
constexpr Color Ginger = Color::Hex(0xe8702e), Silver = Color::Hex(0xe2e2ee), Denim = Color::Hex(0x4a74c4);
constexpr Color Lilac = Color::Hex(0xb594f0), Khaki = Color::Hex(0xc9ad74), Mint = Color::Hex(0x63dcc8);

/// A shell that leaves the face free and reaches down to the nape.
Shape Hair(Color color) {
    return Lathe(color, 12, {{0.44f, -0.06f}, {0.44f, 0.16f}, {0.28f, 0.38f}, {0, 0.46f}})
        .Without(Downward)
        .Pitch(-42);
}

/// What shows of the hair below a hat.
Shape Nape(Color color) {
    return Lathe(color, 12, {{0.38f, -0.23f}, {0.44f, -0.02f}, {0.39f, 0.22f}})
        .Without(Upward)
        .Without(Downward)
        .Without(Ahead, 80);
}

/// Sets a hat, which stands on its origin, on the back of the head.
Shape Worn(const Shape& hat) {
    // The tilt comes after the lift, so the hat swings back about the middle of the head. Tilted
    // first, it would only lean in place.
    return hat.Without(Downward).Up(0.13f).Pitch(-14);
}

Shape Crown(Color color) {
    return Lathe(color, 12, {{0.44f, 0}, {0.41f, 0.17f}, {0.26f, 0.33f}, {0, 0.37f}});
}

Shape Peak(Color color) {
    return Loft(color, {{0, 0.56f, 0.4f, 0.13f}, {0.05f, 0.52f, 0.36f, 0.12f}})
        .Without(Behind, 60)
        .Pitch(12)
        .At(0, 0.04f, 0.46f);
}

Shape Cap(Color color, Color peak) {
    return Crown(color) + Peak(peak);
}

// `curl` moves the edge of the brim against its root at 0.08: the cowboy's 0.1 raises the edge to
// 0.14, the tourist's -0.06 lowers it to -0.02. The last ring names the base colour again to end
// the band. Worn adds its own 14 degrees to the 8 here.
Shape BrimmedHat(Color color, Color band, float brim, float curl) {
    return Lathe(
               color, 12,
               {{0.4f, 0}, {brim, 0.04f + curl}, {0.37f, 0.08f}, {0.35f, 0.19f, band}, {0.29f, 0.38f, color}})
        .Pitch(-8);
}

Shape HardHat() {
    return Lathe(Yellow, 12, {{0.52f, 0}, {0.43f, 0.06f}, {0.38f, 0.24f}, {0.2f, 0.38f}}) +
           Tube({{0, 0.08f, 0.4f}, {0, 0.34f, 0.24f}, {0, 0.34f, -0.24f}, {0, 0.08f, -0.4f}}, 0.1f, Orange,
                4);
}

Shape Toque() {
    return Lathe(Steel, 10, {{0.42f, 0}, {0.38f, 0.2f}, {0.52f, 0.36f, White}, {0.46f, 0.55f}, {0, 0.64f}});
}

Shape PaperHat() {
    return Loft(
        Pink,
        {{0.12f, 0.44f, 0.74f, 0.16f}, {0.3f, 0.42f, 0.76f, 0.16f}, {0.5f, 0.1f, 0.7f, 0.04f, 0, White}});
}

Shape Bun(Color color) {
    return Hair(color) + Ball(0.21f, color, 6).At(0, 0.46f, -0.22f);
}

// The front is -Z, so the offset of -0.02 moves a lens outwards, to 0.42 * 0.99 + 0.02, about
// 0.436, just clear of the head. Mirroring after OnHead puts the second lens 21 degrees to the
// left; the bridge sits in the middle and needs no twin.
Shape Glasses(Color lens) {
    return {OnHead(Panel(0.24f, 0.18f, lens, 0.05f).At(0, 0, -0.02f), 21, 4).Mirrored(),
            OnHead(Panel(0.12f, 0.04f, lens).At(0, 0, -0.02f), 0, 8)};
}

Shape Spectacles() {
    return OnHead(Border(Circle(0.135f, 6), 0.035f, Purple).At(0, 0, -0.015f), 21, 4).Mirrored();
}

Shape Moustache(Color color) {
    return OnHead(
        Decal({{0, 0.04}, {0.1, 0.04}, {0.19, -0.03}, {0, -0.03}}, color).Mirrored().At(0, 0, -0.02f), 0,
        -10);
}

Shape Headphones() {
    const Shape band =
        Tube({{0.5f, 0.05f, 0}, {0.47f, 0.42f, 0}, {0.22f, 0.64f, 0}, {0, 0.66f, 0}}, 0.07f, Green, 4);
    return (band + Cylinder(0.17f, 0.16f, Green, 6).Roll(-90).At(0.4f, 0, 0)).Mirrored();
}

Shape Mohawk() {
    const Outline spikes{{0.3, 0.2},   {0.46, 0.5},   {0.2, 0.46},  {0.14, 0.76}, {-0.06, 0.52},
                         {-0.3, 0.68}, {-0.32, 0.38}, {-0.62, 0.3}, {-0.36, 0}};
    return Extrusion(spikes, 0.18f, Pink).Yaw(-90);
}

// The turn must come before the move: afterwards it would carry the picture round to the back.
Shape OnChest(const Shape& picture) {
    return picture.Yaw(180).At(0, 0.25f, 0.21f + Lift);
}

Shape OnBack(const Shape& picture) {
    return picture.At(0, 0.25f, -0.21f - Lift);
}

// The bib spans heights 0.1 to 0.4 and the lower piece -0.22 to about 0.12, so they overlap and
// leave no gap at the waist.
Shape Apron(Color color) {
    return {OnChest(Panel(0.32f, 0.3f, color)), OnBack(Panel(0.34f, 0.07f, color).Up(-0.1f)),
            Box({0.44f, 0.34f, 0.04f}, color).Pitch(-8).At(0, -0.22f, 0.26f)};
}

Shape Skirt(Color color) {
    return Lathe(color, 8, {{0.42f, -0.22f}, {0.28f, 0.12f}}).Without(Upward).Scaled({1, 1, 0.85f});
}

Shape Tie(Color color) {
    return OnChest(Decal({{-0.13, 0.17}, {0.13, 0.17}, {0, -0.18}}, White) +
                   Decal({{0, 0.17}, {0.05, -0.06}, {0, -0.14}, {-0.05, -0.06}}, color).At(0, 0, -Lift));
}

Shape Neckerchief(Color color) {
    return OnChest(Decal({{-0.17, 0.17}, {0.17, 0.17}, {0, -0.06}}, color));
}

Shape Stripes(Color color) {
    const Shape stripes = Panel(0.34f, 0.06f, color).Row(2, {0, 0.15f, 0});
    return OnChest(stripes) + OnBack(stripes);
}

Costume Owner() {
    // The star lies at 0.375, just over the crown's top at 0.37, and joins the cap before Worn so
    // that both tilt together.
    const Shape star = Decal(Star(0.2f), White).Laid().Yaw(180).Up(0.375f);
    return {Fair,
            White,
            Red,
            Navy,
            Red,
            Worn(Cap(Red, Yellow) + star) + Nape(Chestnut),
            Neckerchief(Red) + OnBack(Decal(Star(0.15f), Red))};
}

} // namespace

// The braces follow the order of Costume's fields. The first five are all colours, so a swapped
// pair still compiles. The player, and a value that matches no case, end up at Owner.
Costume CostumeOf(Person person) {
    switch (person) {
    case Person::Player:
        break;
    case Person::FuelWorker:
        return {Tan, Orange, Orange, Orange, Ink, Worn(HardHat()) + Nape(Raven), Stripes(White)};
    // The eighth value is the gloves, which the other costumes leave empty.
    case Person::CleaningWorker:
        return {Brown,
                Teal,
                Teal,
                Teal,
                White,
                Hair(Mint) +
                    Extrusion({{0, 0}, {0.3, 0.2}, {0.3, -0.08}}, 0.12f, White).Mirrored().At(0, 0.46f, 0.1f),
                Apron(White),
                Yellow};
    case Person::ShopWorker:
        return {Fair,        White, White, Slate, Ink, Worn(Cap(Green, Green.Darker(0.2f))) + Nape(Ginger),
                Apron(Green)};
    case Person::CafeWorker:
        return {Tan, Pink, Pink, Ink, White, Hair(Chestnut) + Worn(PaperHat()), Apron(White)};
    case Person::Cashier:
        return {Fair, Purple, White, Ink, Ink, Bun(Blond) + Worn(Peak(Purple).Up(0.05f)), Tie(Yellow)};
    case Person::Cook:
        return {
            Fair, White, White, Slate, Ink, {Worn(Toque()), Nape(Raven), Moustache(Raven)}, Neckerchief(Red)};
    case Person::Granny:
        return {
            Fair, Lilac, Lilac, Fair, Purple, Bun(Silver) + Spectacles(), Skirt(Lilac) + Neckerchief(White)};
    case Person::Cowboy:
        return {Tan,
                Sky,
                Sky,
                Bark,
                Chestnut,
                {Worn(BrimmedHat(Bark, Cream, 0.64f, 0.1f)), Nape(Blond), Moustache(Chestnut)},
                Neckerchief(Red)};
    case Person::Tourist:
        return {Fair,
                Coral,
                Coral,
                Khaki,
                White,
                {Worn(BrimmedHat(Cream, Sky, 0.56f, -0.06f)), Nape(Chestnut), Glasses(Ink)},
                OnChest(Panel(0.26f, 0.17f, Ink) + Decal(Circle(0.06f, 6), Glass).At(0, 0, -Lift))};
    case Person::Businessman:
        return {Tan,     Steel,
                Steel,   Navy,
                Ink,     Hair(Bark) + Ball(0.17f, Bark, 6).Scaled({1.5f, 0.8f, 1}).At(0.06f, 0.33f, 0.26f),
                Tie(Red)};
    // Mirrored applies to the ball alone, giving two bunches without doubling Hair. Trousers in
    // the skin's colour leave the legs bare below the skirt.
    case Person::Girl:
        return {Fair,
                Yellow,
                Yellow,
                Fair,
                Red,
                Hair(Ginger) + Ball(0.19f, Ginger, 6).At(0.48f, 0.14f, -0.12f).Mirrored(),
                Skirt(Yellow) + OnChest(Decal(Symbols::Heart(), Red).Scaled(0.22f))};
    case Person::Punk:
        return {Fair,
                Purple,
                Ink,
                Ink,
                Pink,
                Mohawk() + Nape(Slate),
                OnChest(Decal(Symbols::Bolt(), Yellow).Scaled(0.3f))};
    case Person::MusicFan:
        return {Brown,         White,  Green,
                Denim,         Orange, Ball(0.47f, Raven, 8).At(0, 0.2f, -0.13f) + Headphones(),
                Stripes(Green)};
    // The pack is 0.26 deep and centred at -0.32, so its near side at -0.19 sinks 0.02 into the
    // back at -0.21.
    case Person::Hiker:
        return {Tan,
                Pine,
                Pine,
                Khaki,
                Bark,
                Worn(Lathe(White, 12, {{0.45f, 0}, {0.44f, 0.12f}, {0.3f, 0.33f, Blue}, {0, 0.4f}}) +
                     Ball(0.13f, White, 6).Up(0.46f)) +
                    Nape(Blond),
                Block({0.44f, 0.46f, 0.26f}, 0.07f, Orange).At(0, 0.02f, -0.32f)};
    }
    return Owner();
}

// Pushed out along +Z first, the picture is then swung about the head's middle, up and then
// sideways, so it keeps facing outwards.
Shape OnHead(const Shape& picture, float right, float up) {
    return picture.Yaw(180).At(0, 0, HeadRadius * 0.99f).Pitch(-up).Yaw(right);
}

// The fifth number of a ring slides it towards +Z. The sole, 0.5 deep and moved by 0.08, runs from
// -0.17 to 0.33, while the shaft above runs from -0.14 to 0.14; the difference makes the toe. The
// wing sits on the +X side only.
Shape WingedBoot() {
    const Outline wing{{0.06, 0}, {0.02, 0.16}, {-0.36, 0.34}, {-0.24, 0.16}, {-0.33, 0.15}, {-0.16, 0}};
    return {Loft(White, {{0, 0.3f, 0.5f, 0.08f, 0.08f},
                         {0.06f, 0.3f, 0.5f, 0.08f, 0.08f},
                         {0.17f, 0.29f, 0.44f, 0.09f, 0.06f, Yellow},
                         {0.2f, 0.27f, 0.28f, 0.07f},
                         {0.3f, 0.28f, 0.28f, 0.07f},
                         {0.37f, 0.32f, 0.32f, 0.08f, 0, Red}}),
            Extrusion(wing, 0.04f, White).Scaled(0.8f).Yaw(-90).Roll(-30).At(0.15f, 0.14f, -0.02f)};
}

} // namespace Content::Models
