/*
 * Assembles the player object and the camera that follows it. AddPlayer puts the controls, body,
 * money reach and two figures, a walker and a kart driver, under one object, so that switching
 * between them leaves the player's position and components alone. The parts are built before the
 * components that refer to them: AddModes makes both figures first and then wires their stacks and
 * hands into carrying, visibility and mode changing. AddFollowCamera comes after AddPlayer, since
 * it looks up the AudioListener that AddBody put on the player.
 */
#include "Content/Templates/PlayerCharacter.h"

#include "Content/Models/Figure.h"
#include "Content/Sounds/Sources.h"
#include "Content/Templates/Effects.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CameraBrain.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/VirtualCamera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Camera/CameraUpdateController.h"
#include "Root/Camera/PlayerCamera.h"
#include "Root/Character/InputManager.h"
#include "Root/Character/MoneyTaker.h"
#include "Root/Character/PlayerAnimator.h"
#include "Root/Character/PlayerKartingController.h"
#include "Root/Character/PlayerKnockingDownController.h"
#include "Root/Character/PlayerModeChanger.h"
#include "Root/Common/Tags.h"
#include "Root/Skins/SkinChangerController.h"

namespace Content::Templates {

using namespace Root::Character;
using Root::Skins::SkinChangerController;

namespace {

// Relative to the player's feet. The pocket for banknotes and the purse both sit here.
const Vec3 Chest{0, 1.1f, 0};

/// Has a figure face the camera until the player first moves. The player itself cannot begin turned, since
/// the camera takes its heading from there.
class Greeting : public Component {
public:
    Ref<Player> player;

private:
    // Only the figure's joints are turned, a child of the player, so the heading that the camera
    // reads stays as it was.
    void Awake() override { GetObject().SetLocalEuler({0, 180, 0}); }

    // Waits for the first velocity that is not exactly zero, then turns the figure back to its
    // rest pose within 0.15 seconds.
    void Update() override {
        if (player->CurrentVelocity() == Vec3(0))
            return;
        Tweens::Rotate(GetObject(), Vec3(0), 0.15f, Space::Local);
        // Makes this happen once. Left enabled, it would start a new tween in every frame in which
        // the player moves.
        SetEnabled(false);
    }
};

/// Keeps the player in sight through whatever stands between it and the camera, together with what it
/// carries: a stack held in front of the body then hides the body as it should.
class KeepInSight : public Component {
public:
    /// Where what the player carries hangs.
    std::vector<Ref<SceneObject>> carryPoints;

private:
    // Inactive children have to be included, because the kart is switched off when it is built and
    // would otherwise stay hidden behind things once the player drives it.
    void Start() override {
        for (MeshRenderer* renderer : GetObject().FindAllInChildren<MeshRenderer>(Inactive::Include))
            renderer->showsThrough = true;
    }

    /// Looks again only when something is taken up or put down.
    void LateUpdate() override {
        // The ids of the direct children, point by point, serve as a fingerprint of the load. A
        // change of order counts as a change too, while something altered deeper inside an item
        // does not.
        std::vector<std::uint64_t> carried;
        for (const Ref<SceneObject>& point : carryPoints)
            for (const SceneObject* item : point->Children())
                carried.push_back(item->Id());
        if (carried == _carried)
            return;
        _carried = std::move(carried);
        // Unmarks the whole old load before marking the new one. If items 7 and 9 were carried and
        // 9 is put down, both lose the mark here and 7 regains it below. The check is needed
        // because an item may have been destroyed since it was marked.
        for (const Ref<MeshRenderer>& renderer : _marked)
            if (renderer)
                renderer->showsThrough = false;
        _marked.clear();
        for (const Ref<SceneObject>& point : carryPoints)
            for (MeshRenderer* renderer : point->FindAllInChildren<MeshRenderer>(Inactive::Include)) {
                renderer->showsThrough = true;
                _marked.emplace_back(renderer);
            }
    }

    // The load as last seen. It begins empty, so nothing is searched until the first item is
    // picked up.
    std::vector<std::uint64_t> _carried;
    // Just the renderers that were marked as part of a load, so that unmarking never touches the
    // figure's own.
    std::vector<Ref<MeshRenderer>> _marked;
};

// The capsule's middle is at half its height, 0.9 of 1.8, which puts its foot at the object's
// origin. Rotation is frozen so that collisions cannot tip the player over.
void AddBody(SceneObject& player) {
    player.SetTag(Root::Tags::Player).Add<Collider>().SetCapsule(0.35f, 1.8f, {0, 0.9f, 0});
    player.Add<RigidBody>().constraints = Constraints::FreezeRotation;
    player.Add<PlayerKnockingDownController>().power = 4;
    player.Add<AudioListener>();
}

void AddMoneyTaker(SceneObject& player) {
    SceneObject& reach = player.AddChild("MoneyTaker").SetLayer(Layers::IgnoreRaycast);
    // As wide at the top of a pile as at its foot, so that no banknote is left hanging in the air.
    reach.Add<Collider>().SetCapsule(1.5f, 5, {0, 0.4f, 0}).SetTrigger(true);
    auto& taker = reach.Add<MoneyTaker>();
    taker.topReceivePoint = player.AddChild("Pocket", Chest);
    taker.takeMoneyAudioSource = Sounds::AddTakeMoneySource(reach);
}

// The kart is switched off at once, as the player begins on foot. Its sounds, smoke and controller
// all hang on the kart's root rather than on the player.
Models::Figure AddKart(Player& player) {
    const Models::Figure kart = Models::BuildKartDriver(player.GetObject());
    auto& engine = kart.root.SetActive(false).Add<PlayerKartingController>();
    engine.idleSound = Sounds::AddKartIdleSource(kart.root);
    engine.runSound = Sounds::AddKartRunSource(kart.root);
    engine.player = player;
    AddSmoke(kart.root, {0, 0.35f, -1.1f}, {-70, 0, 0});
    return kart;
}

void AddModes(Player& player) {
    SceneObject& object = player.GetObject();
    const Models::Figure walker = Models::BuildFigure(object, Models::Person::Player);
    const Models::Figure kart = AddKart(player);
    AddTwinkle(*walker.flashBoots, {});
    walker.joints.Add<Greeting>().player = player;
    object.Add<PlayerAnimator>().animator = walker.animator;
    object.Add<SkinChangerController>().skinObjects = {
        {walker.flashBoots, SkinChangerController::FlashBootsId}};

    // Starts out with the walker's stack and hand, the same ones that the DefaultMode entry below
    // names, so the two have to be changed together.
    auto& carry = object.Add<EntityCarryController>();
    carry.itemsRoot = walker.stack;
    carry.singleHandItemParent = walker.hand;
    carry.enableMaxIndicator = true;
    carry.maxIndicatorPosition = object.AddChild("MaxLabel", {0, 3, 0});

    // Covers the carry points of both modes, so a load is noticed whichever figure holds it.
    object.Add<KeepInSight>().carryPoints = {walker.stack, walker.hand, kart.stack, kart.hand};

    auto& changer = object.Add<PlayerModeChanger>();
    changer.carryController = carry;
    changer.playerModes = {{PlayerModeChanger::DefaultMode, walker.root, walker.stack, walker.hand},
                           {PlayerModeChanger::KartingMode, kart.root, kart.stack, kart.hand}};
}

} // namespace

Player& AddPlayer(SceneObject& parent, Vec3 position, std::string playerId, Stick& stick) {
    SceneObject& object = parent.AddChild("Player", position);
    auto& player = object.Add<Player>();
    player.playerId = std::move(playerId);
    player.topReceivePoint = object.AddChild("Purse", Chest);
    player.emojiLocation = object.AddChild("Emoji", Models::FigureTopPoint);
    object.Add<InputManager>().movementStick = stick;
    AddBody(object);
    AddMoneyTaker(object);
    AddModes(player);
    return player;
}

void AddFollowCamera(SceneObject& parent, Player& player) {
    constexpr float ShownWidth = 13;
    constexpr float WidestScreen = 0.75f;

    SceneObject& rig = parent.AddChild("FollowCamera");
    rig.Add<VirtualCamera>();
    auto& follower = rig.Add<Root::Camera::PlayerCamera>();
    follower.player = player;
    follower.maxDistance = 30;
    follower.initialAngle = 50;
    follower.maxHorizontalSpeed = 6;

    SceneObject& eye = parent.AddChild("MainCamera");
    // The view is fitted to a width of 13 at a distance of 30. An aspect of 0.5 needs a height of
    // 26 and so an angle of about 47 degrees. From 0.75 on, the height stays at 17.3 and the angle
    // at about 32 degrees, and a wider screen shows more at the sides instead of cutting off top
    // and bottom.
    const float shownHeight = ShownWidth / std::min(Camera::Aspect(), WidestScreen);
    const float fieldOfView = 2 * degrees(std::atan(shownHeight / 2 / follower.maxDistance));
    eye.Add<Camera>().lens = {.fieldOfView = fieldOfView, .nearClip = 5, .farClip = 120};
    // The right side of an assignment is evaluated first, so the CameraBrain exists before the
    // controller is added.
    eye.Add<Root::Camera::CameraUpdateController>().cameraBrain = eye.Add<CameraBrain>();
    player.Get<AudioListener>().view = eye;
}

} // namespace Content::Templates
