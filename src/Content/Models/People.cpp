/*
 * Models the parts of a figure from its costume, each with its joint at the origin, so that it can
 * be turned there. `PartsOf` and `FlashBoot` build the meshes of all variants at their first call
 * and share them afterwards.
 */
#include "Content/Models/People.h"

#include "Content/Models/Costumes.h"

namespace Content::Models {
namespace {

// The top face is dropped before the outfit is added, so the outfit keeps its own upward faces.
Shape Body(const Costume& costume) {
    return Loft(costume.trousers, {{-0.08f, 0.5f, 0.36f, 0.1f},
                                   {0.07f, 0.56f, 0.42f, 0.11f},
                                   {0.42f, 0.56f, 0.42f, 0.11f, 0, costume.shirt},
                                   {0.55f, 0.36f, 0.28f, 0.08f}})
               .Without(Upward) +
           costume.outfit;
}

Shape Face(Color skin) {
    const Shape eye =
        Panel(0.1f, 0.15f, Ink, 0.032f) + Panel(0.03f, 0.036f, White).At(0.008f, 0.028f, -0.006f);
    const Shape cheek = Decal(Circle(0.052f, 6), skin.Mixed(Coral, 0.35f));
    const Shape smile =
        Decal({{-0.075, 0.022}, {0.075, 0.022}, {0.04, -0.034}, {-0.04, -0.034}}, Color::Hex(0x9c3038));
    return {OnHead(eye, 21, 4).Mirrored(), OnHead(cheek, 39, -13).Mirrored(), OnHead(smile, 0, -17)};
}

Shape Head(const Costume& costume) {
    // The head looks up a little, so that the face shows from above.
    return Shape{Ball(HeadRadius, costume.skin, 12), Face(costume.skin), costume.headwear}
        .Scaled({1.06f, 0.98f, 1})
        .Pitch(-12)
        .Up(0.36f);
}

Shape Arm(const Costume& costume) {
    return Lathe(costume.gloves.value_or(costume.skin), 5,
                 {{0, -0.52f}, {0.115f, -0.43f}, {0.09f, -0.25f}, {0.12f, 0, costume.sleeves}, {0, 0.09f}});
}

// The leg is an open tube; the shoe reaches up to -0.36, past the tube's end at -0.4. Its sole at
// -0.5 touches the ground when the hip is at 0.5.
Shape Leg(const Costume& costume) {
    return Lathe(costume.trousers, 5, {{0.105f, -0.4f}, {0.135f, 0}}).Without(Upward).Without(Downward) +
           Loft(costume.shoes, {{-0.5f, 0.24f, 0.37f, 0.07f, 0.05f}, {-0.36f, 0.2f, 0.27f, 0.06f, 0.02f}});
}

} // namespace

// Each lambda has a type of its own and thus its own store of meshes in `OnceEach`.
PersonParts PartsOf(Person person) {
    return {OnceEach(person, PersonCount, [](Person who) { return Body(CostumeOf(who)); }),
            OnceEach(person, PersonCount, [](Person who) { return Head(CostumeOf(who)); }),
            OnceEach(person, PersonCount, [](Person who) { return Arm(CostumeOf(who)); }),
            OnceEach(person, PersonCount, [](Person who) { return Leg(CostumeOf(who)); })};
}

MeshPtr FlashBoot(bool isLeft) {
    return OnceEach(isLeft, 2, [](bool left) {
        // The left boot is the right one mirrored in X. Lowering it by the height of the hip moves
        // its origin from the ground to the joint.
        return WingedBoot().Scaled({left ? -1 : 1, 1, 1}).Up(-HipJoint.y);
    });
}

} // namespace Content::Models
