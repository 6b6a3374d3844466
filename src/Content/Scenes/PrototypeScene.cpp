/*
 * Sets out a small closed yard for trying the cables in first person. Things that block the player
 * go through `AddSolid`, which pairs a mesh with a box sized by hand, while the plants and the
 * barn beyond the fence are meshes without colliders of their own here. Positions are written for
 * a yard centred on the origin, so a change of `YardSide` moves the fence and the trees but not
 * the props.
 */
#include "Content/Scenes/PrototypeScene.h"

#include "Content/Models/Cables.h"
#include "Content/Models/Countryside.h"
#include "Content/Models/FuelStation.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Street.h"
#include "Content/Models/Vehicles.h"
#include "Content/Templates/PrototypePieces.h"

namespace Content {

using namespace Models;
using namespace Templates;

namespace {

constexpr float YardSide = 24;
const Vec3 PlayerStart{0, 0, -8.5f};
const Vec3 PumpPlace{-2.4f, 0, 3.5f};
const Vec3 CarPlace{2.2f, 0, 3.5f};

SceneObject& AddSolid(SceneObject& root, const MeshPtr& mesh, Vec3 size, Vec3 position, float yaw = 0) {
    SceneObject& object = root.AddChild("Solid", position, {0, yaw, 0});
    object.Add<MeshRenderer>(mesh);
    // The box is raised by half its height to stand on the object's origin: a pump 2.7 high has
    // its centre at 1.35. The size is in the object's own axes and turns with the yaw.
    object.Add<Collider>().SetBox(size, {0, size.y / 2, 0});
    return object;
}

void AddYard(SceneObject& root) {
    AddFlatModel(root, Yard(YardSide, {CarPlace.x, CarPlace.z}));
    // Four thick and centred at -2, so that its top is at height 0. It is twice as wide as the
    // yard and reaches well under the fence.
    root.AddChild("Ground").Add<Collider>().SetBox({2 * YardSide, 4, 2 * YardSide}, {0, -2, 0});
    const float edge = YardSide / 2 + 0.5f;
    // One mesh, modelled for the north side, serves all four: each object stands at the origin and
    // is turned, which swings fence and collider out to their side. With a yard of 24, `edge` is
    // 12.5.
    const MeshPtr fence = Fence({-edge, edge}, {edge, edge}, Setting::Country);
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        SceneObject& side = root.AddChild("Fence", {}, {0, yaw, 0});
        side.Add<MeshRenderer>(fence);
        // Higher than any jump.
        side.Add<Collider>().SetBox({2 * edge, 12, 1}, {0, 6, edge + 0.4f});
    }
}

void AddProps(SceneObject& root) {
    AddSolid(root, PricePylon(Setting::Country), {2.2f, 5.4f, 0.9f}, {-6, 0, 10});
    AddSolid(root, TyreStack(), {0.9f, 0.8f, 0.9f}, {-5.2f, 0, 3.4f});
    AddSolid(root, Bench(), {1.8f, 0.5f, 0.7f}, {0, 0, 11});
    for (int i = 0; i < 3; ++i)
        AddSolid(root, OilDrum(i), {0.7f, 0.95f, 0.7f}, {10.5f, 0, float(i) - 3});
    for (const float x : {-10.5f, 5.f})
        AddSolid(root, StreetLight(), {0.3f, 3.9f, 0.3f}, {x, 0, 10.5f});
}

void AddCountryside(SceneObject& root) {
    constexpr int Trees = 44;
    // A fixed seed, so the same wood grows each time.
    RandomSequence chance(5);
    for (int i = 0; i < Trees; ++i) {
        const Vec3 outward = FromYaw(360.f * float(i) / Trees) * Axis::Forward;
        // Stretches the direction until it meets the square fence line. Straight ahead that is 12
        // units; at 45 degrees it is about 17, which lands on the corner (12, 12). A plain circle
        // would put trees inside the corners or leave the sides bare.
        const Vec3 atFence = outward * (YardSide / 2 / std::max(std::abs(outward.x), std::abs(outward.z)));
        AddModel(root, i % 3 == 0 ? PineTree(i) : Tree(i), atFence + outward * chance.Range(4, 14),
                 {0, chance.Range(0, 360), 0});
        // Low plants stay within 2 to 4 of that line, in front of the trees, which begin at 4.
        AddModel(root, i % 2 == 0 ? Bush(i) : Flowers(i / 2), atFence + outward * chance.Range(2, 4));
    }
    AddModel(root, Barn(), {4, 0, 32});
}

void AddPumpAndCar(SceneObject& root) {
    SceneObject& pump = AddSolid(root, Pump(Setting::Country), {3, 2.7f, 0.9f}, PumpPlace);
    const Vec3 holder = PumpHolderPoint(1, 2);
    AddModel(pump, NozzleHolder(Fuel::Red), holder);
    // The holder is a child of the pump and uses its local point, but the hose hangs from the
    // root, so its start must be converted to world space.
    AddHose(root, pump.ToWorld(holder + HolderNozzlePoint + Vec3(0, 0, 0.12f)), 163, 18, CableColor::Red);

    SceneObject& car =
        AddSolid(root, ParkedCar(CarBody::Saloon, 1), {CarSize.x, 1.5f, CarSize.z}, CarPlace, -90);
    AddSocket(car.SetName("Car"), CarFuelHolePoint - Axis::Right * 0.08f, 90, CableColor::Red);
}

void AddCablePosts(SceneObject& root) {
    const std::pair<CableColor, float> posts[] = {
        {CableColor::Blue, 1.2f}, {CableColor::Yellow, -1}, {CableColor::Green, -3.2f}};
    for (const auto& [color, z] : posts) {
        SceneObject& post = AddSolid(root, SocketPost(), {0.7f, 1.7f, 0.5f}, {-7.2f, 0, z}, -70);
        // The socket is added to the post and turns with it; the cable then starts from that
        // socket, in the post's colour.
        AddPluggedCable(root, AddSocket(post, PostSocketPoint, 0, color), 14);
    }
}

} // namespace

void BuildPrototypeScene(SceneObject& root) {
    AddYard(root);
    AddProps(root);
    AddCountryside(root);
    AddPumpAndCar(root);
    AddCablePosts(root);
    AddFirstPersonPlayer(root, PlayerStart);
}

} // namespace Content
