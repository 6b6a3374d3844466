#pragma once

#include "Content/Screens/MapScreens.h"
#include "Content/Templates/PlayerCharacter.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Common/Tags.h"
#include "Root/Npc/Worker/WorkerCarryController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Support/ProgressionTest.h"
#include "Support/SdkSupport.h"

/// The first map with nothing on it but ground, the screens and the player, who stands at the origin.
class StationTest : public ProgressionTest {
protected:
    static constexpr auto Country = Content::Models::Setting::Country;

    void SetUp() override { Open(); }

    /// Builds the scene; once more after each restart.
    void Open() {
        StartOn(mapId);
        Support::StartSdk();
        Scenes::Build([&] {
            SceneObject& root = Scenes::Root();
            Content::Templates::AddSolid(Spawn(), {200, 1, 200}, {0, -1, 0});
            const auto screens = Content::Screens::AddMapScreens(root);
            player = Content::Templates::AddPlayer(
                root, {}, Root::UnitsUpgrades::UnitsUpgradesManager::FirstMapPlayerId, screens.stick);
            Content::Templates::AddFollowCamera(root, *player);
            Furnish(root);
        });
        Frame(3);
    }

    /// Adds what the tests need, before anything wakes.
    virtual void Furnish(SceneObject& /*root*/) {}

    Root::Character::EntityCarryController& Hands() const { return player->CarryController(); }

    /// Puts the player there, and waits until the triggers know.
    void StandAt(Vec3 place) {
        player->Get<RigidBody>().Teleport(Flat(place));
        Frame(4);
    }

    /// A cube of 0.3.
    static Template Parcel() { return Content::Templates::Item("Parcel", nullptr, Vec3(0.3f)); }

    static void Load(Root::Character::EntityCarryController& carry, std::string_view type, int count) {
        for (int i = 0; i < count; ++i)
            carry.Add(type, Parcel().Copy(carry.Position()), true);
    }

    /// A body with a worker's stack of five, that stands where it is put.
    static Root::Npc::Worker::WorkerCarryController& SpawnCarrier(Vec3 place,
                                                                  std::string_view tag = Root::Tags::Worker) {
        return Spawn<Root::Npc::Worker::WorkerCarryController>(place, [&](auto& carry) {
            SceneObject& body = carry.GetObject().SetTag(tag);
            body.Add<Collider>().SetCapsule(0.3f, 1.8f, {0, 0.9f, 0}).SetTrigger(true);
            body.Add<RigidBody>().isKinematic = true;
            carry.itemsRoot = body.AddChild("Stack");
            carry.singleHandItemParent = body.AddChild("Hand");
            carry.capacity = 5;
        });
    }

    /// For a constructor to change.
    const char* mapId = FirstMapId;
    Ref<Root::Character::Player> player;
};
