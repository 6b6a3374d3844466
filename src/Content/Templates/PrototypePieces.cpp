/*
 * Puts together a first-person walker, sockets, and cables that end in plugs. A cable is built in
 * a fixed order: AddCable fills in the templates, the first point and segment and the far plug,
 * then its caller sets `start`, and only then does UpdatePoints lay the points. A socket must
 * exist before AddPluggedCable, which takes its position, heading and colour from it. The layers
 * for walker, cables and held things are shared by all the pieces, but it is AddFirstPersonPlayer
 * that tells the physics which of them meet.
 */
#include "Content/Templates/PrototypePieces.h"

#include "Content/Models/Cables.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SpringJoint.h"
#include "Prototype/Cables/PhysicCableCon.h"
#include "Prototype/FirstPerson/MouseRelease.h"
#include "Prototype/FirstPerson/PlayerController.h"
#include "Prototype/FirstPerson/PlayerCursor.h"
#include "Prototype/Names.h"
#include "Root/GasProduction/ConnectPoint.h"

namespace Content::Templates {

using namespace Prototype::Cables;
using namespace Prototype::FirstPerson;
namespace Names = Prototype::Names;

namespace {

constexpr Layer WalkerLayer{25, "Walker"};
constexpr Layer CableLayer{26, "Cable"};
constexpr Layer HeldLayer{27, "Held"};

// Switches off cable against walker, cable and held, and held against walker and held. All three
// still meet every other layer as before, so a cable can lie on the floor. The setting belongs to
// the physics as a whole and not to one object.
void SeparateLayers() {
    for (const Layer other : {WalkerLayer, CableLayer, HeldLayer}) {
        Physics::SetLayersMeet(CableLayer, other, false);
        Physics::SetLayersMeet(HeldLayer, other, false);
    }
}

// The body is kinematic, so that the controller moves it and forces do not.
void AddLegs(SceneObject& player, Camera& camera) {
    player.Add<RigidBody>().isKinematic = true;
    // The right side is evaluated first, so the collider exists before the CharacterController. It
    // is handed over directly, which leaves no doubt about which one is meant once AddHand has
    // added a second collider to the same object.
    player.Add<CharacterController>().capsule = player.Add<Collider>().SetCapsule(0.4f, 1.9f, {0, 0.95f, 0});
    auto& controller = player.Add<PlayerController>();
    controller.playerCamera = camera;
    controller.mouseSensitivity = 2;
    // Cables and plugs are on other layers, so they never count as ground to stand on.
    controller.groundMask = Layers::Default;
}

// The trigger is wider than the legs' capsule, 0.6 against 0.4, so things are noticed before the
// walker stands against them.
void AddHand(SceneObject& player, SceneObject& eye) {
    player.Add<Collider>().SetCapsule(0.6f, 2.3f, {0, 0.95f, 0}).SetTrigger(true);
    auto& interactions = player.Add<PlayerInteractions>();
    interactions.playerCamera = eye;
    interactions.selectLayer = Names::InteractLayer;
    // A child of the eye, so that a held thing follows the view up and down as well as around.
    interactions.handTransform = eye.AddChild("Hand", {0.25f, -0.4f, 1.2f});
    interactions.holdingForce = 18;
    // SeparateLayers keeps this layer from meeting the walker, so what is carried close to the
    // body does not push against it.
    interactions.heldObjectLayer = HeldLayer;
}

// Hangs on the scene and not on the player, and starts switched off. A box of 20 with corners of
// radius 10 comes out as a round dot.
SceneObject& AddCursor(SceneObject& parent) {
    SceneObject& canvas = parent.AddChild("Cursor").SetActive(false);
    canvas.Add<Canvas>();
    SceneObject& dot = canvas.AddChild("Dot");
    dot.Add<RectTransform>().size = {20, 20};
    dot.Add<Image>().box = BoxStyle{.radius = 10};
    return canvas;
}

/// The contact point is turned so that its right axis leads out of a socket, and a plug's makes up for it.
Connector& AddConnector(SceneObject& object, ConType type, CableColor color, Vec3 contact) {
    auto& connector = object.Add<Connector>();
    connector.ConnectionType = type;
    connector.ConnectionColor = color;
    // A socket's right axis, turned by 90 degrees, points along its -Z, where plugs come from. A
    // plug's, turned by -90, points along its +Z, the way of its nose. In a joined pair the two
    // therefore point at each other.
    connector.connectionPoint =
        object.AddChild("Contact", contact, {0, type == ConType::Female ? 90 : -90, 0});
    return connector;
}

RigidBody& AddCableBody(SceneObject& object, float mass) {
    auto& body = object.Add<RigidBody>();
    body.mass = mass;
    body.drag = 1.5f;
    // Or the round pieces would roll on for ever.
    body.angularDrag = 60;
    return body;
}

// Two colliders share the work. The sphere is a trigger on the layer for interaction, by which the
// plug is found. The nose is solid but on the cable layer, so it rests on the floor and yet passes
// through the walker and other cables. Its box reaches from 0 to 0.4 along the plug's forward
// axis.
SceneObject& AddPlug(SceneObject& cable, std::string_view name, float yaw, CableColor color) {
    SceneObject& plug =
        cable.AddChild(name, {}, {0, yaw, 0}).SetLayer(Names::InteractLayer).SetTag(Names::CableEndTag);
    plug.Add<Collider>().SetSphere(0.5f, Models::PlugContactPoint / 2.f).SetTrigger(true);
    AddCableBody(plug, 0.6f);
    SceneObject& nose = plug.AddChild("Nose").SetLayer(CableLayer);
    nose.Add<Collider>().SetBox({0.22f, 0.22f, 0.4f}, {0, 0, 0.2f});
    nose.Add<MeshRenderer>(Models::PlugNose());

    Connector& connector = AddConnector(plug, ConType::Male, color, Models::PlugContactPoint);
    connector.collorRenderer = plug.Add<MeshRenderer>(Models::PlugGrip());
    // Or whoever has just plugged it in would pull it out again with the next step.
    connector.hideInteractableWhenIsConnected = true;
    plug.Add<PhysicCableCon>();
    return plug;
}

// The look is captured by value, as points may be copied from the template after this call. The
// joint is added without anything at its other end.
Template PointTemplate(Material look) {
    return {"Point", [look](SceneObject& point) {
                point.SetLayer(CableLayer).Add<Collider>().SetSphere(0.5f);
                AddCableBody(point, 0.12f);
                point.Add<SpringJoint>();
                point.Add<MeshRenderer>(Models::CablePoint(), look);
            }};
}

/// Its `start` is still to be set, and its points to be laid.
PhysicCable& AddCable(SceneObject& object, int points, CableColor color, Color sheath) {
    const Material look{.color = sheath};
    auto& cable = object.Add<PhysicCable>();
    cable.numberOfPoints = points;
    cable.size = 0.1f;
    cable.pointTemplate = PointTemplate(look);
    cable.connectorTemplate = {
        "Segment", [look](SceneObject& segment) { segment.Add<MeshRenderer>(Models::CableSegment(), look); }};
    // The templates must be complete before these copies are made. Points and segments share one
    // material, so that the cable looks like a single piece.
    cable.point0 = cable.pointTemplate.Copy(object);
    cable.connector0 = cable.connectorTemplate.Copy(object);
    cable.end = AddPlug(object, "End", 0, color);
    return cable;
}

} // namespace

SceneObject& AddFirstPersonPlayer(SceneObject& parent, Vec3 position) {
    SeparateLayers();
    SceneObject& player = parent.AddChild("Player", position).SetLayer(WalkerLayer);
    auto& camera = player.AddChild("Camera", {0, 1.7f, 0}, {12, 0, 0}).Add<Camera>();
    // The angle is that of the height, so a tall screen needs a larger one to see enough at the
    // sides. At an aspect of 0.5, 88 degrees high are about 52 wide, where 60 would leave about
    // 32.
    camera.lens.fieldOfView = Camera::Aspect() < 1 ? 88 : 60;
    camera.lens.nearClip = 0.15f;
    AddLegs(player, camera);
    AddHand(player, camera.GetObject());
    player.Add<PlayerCursor>().cursorCanvas = AddCursor(parent);
    player.Add<MouseRelease>();
    return player;
}

// The trigger lies 0.4 in front of the mouth, on the side from which plugs come. The body is
// kinematic, so a cable that pulls on the socket cannot move it.
Connector& AddSocket(SceneObject& parent, Vec3 position, float yaw, CableColor color) {
    SceneObject& socket = parent.AddChild("Socket", position, {0, yaw, 0});
    socket.SetLayer(Names::InteractLayer).SetTag(Names::ConnectPointTag);
    socket.Add<Collider>().SetSphere(0.5f, {0, 0, -0.4f}).SetTrigger(true);
    socket.Add<RigidBody>().isKinematic = true;
    socket.Add<MeshRenderer>(Models::SocketMouth());

    // The contact is the socket's own origin, and AddPluggedCable counts on that. The connector is
    // given the collar as its renderer, while the mouth is separate and stays out of it.
    Connector& connector = AddConnector(socket, ConType::Female, color, {});
    connector.makeConnectionKinematic = true;
    connector.collorRenderer = socket.AddChild("Collar").Add<MeshRenderer>(Models::SocketCollar());
    connector.sparksParticle = socket.AddChild("Sparks", {0, 0, -0.05f}, {-60, 0, 0}).Add<ParticleEmitter>();
    socket.Add<Root::GasProduction::ConnectPoint>().connector = connector;
    return connector;
}

// The colour goes to the plug alone, and the sheath is the same dark one for every hose. The near
// end has a connector without a plug, on a kinematic body that does not give way when the hose is
// pulled.
PhysicCable& AddHose(SceneObject& parent, Vec3 position, float yaw, int points, CableColor color) {
    SceneObject& object = parent.AddChild("Hose", position, {0, yaw, 0});
    PhysicCable& hose = AddCable(object, points, color, Models::Palette::Ink);
    hose.start = object.AddChild("Start");
    hose.start->Add<RigidBody>().isKinematic = true;
    hose.start->Add<Connector>();
    // Needs both ends in place, so it follows the setting of `start`.
    hose.UpdatePoints();
    return hose;
}

PhysicCable& AddPluggedCable(SceneObject& parent, Connector& socket, int points) {
    SceneObject& object = parent.AddChild("Cable");
    // Sets the cable back by the plug's contact point, so that the contact of the plug at its
    // start falls on the socket's origin. The half turn makes the cable run out of the socket, and
    // the start plug's own 180 degrees add up to a full turn, which points its nose into the
    // socket again.
    object.SetPosition(socket.GetObject().ToWorld(-Models::PlugContactPoint))
        .SetRotation(socket.Rotation() * FromYaw(180));
    const CableColor color = socket.ConnectionColor;
    PhysicCable& cable =
        AddCable(object, points, color, Connector::MaterialColor(color).Mixed(Models::Palette::Slate, 0.35f));
    cable.start = AddPlug(object, "Start", 180, color);
    cable.UpdatePoints();
    // The plug already lies where it belongs, so the connection is entered directly.
    socket.ConnectedTo = cable.start->Get<Connector>();
    return cable;
}

} // namespace Content::Templates
