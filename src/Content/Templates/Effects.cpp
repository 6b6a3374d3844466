/*
 * Turns a table of spray settings into particle emitters, and plays them as one-off bursts or
 * endless streams. Bursts are set off by two watchers: Celebrations listens for purchases and new
 * levels, while CleaningWatcher polls a condition every update. Celebrations keeps one set of
 * emitters and moves it to wherever the next event happens, so nothing is created per event.
 */
#include "Content/Templates/Effects.h"

#include "Content/Models/Palette.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Physics/Collider.h"
#include "Root/Character/Player.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "Root/UI/PopUpTurns.h"

namespace Content::Templates {

using namespace Root::StructureUpgrades;
namespace Palette = Models::Palette;

namespace {

// The rows below fill this by position. Dust and Smoke therefore spell out a null picture to reach
// `fades`, while rows that stop early get soft dots or no fading by default.
struct Spray {
    int count;
    float lifetime, speed, spread, gravity;
    /// At birth and at the end.
    Vec2 size;
    Color color;
    /// None draws soft dots.
    const char* picture = nullptr;
    /// A particle that does not fade shrinks away instead.
    bool fades = false;
};

constexpr const char* Glint = "Marks/Sparkle";
const Spray Dust{16, 0.7f, 4.2f, 88, 1, {0.8f, 1.7f}, Color::Hex(0xfffaf0, 0.9f), nullptr, true};
const Spray Stars{18, 1.5f, 11, 42, 11, {0.9f, 0.3f}, Colors::White, "Ui/Star"};
const Spray Sparkles{14, 0.9f, 3.2f, 75, 1.5f, {0.85f, 0}, Palette::Lamp, Glint};
const Spray Smoke{6, 1.5f, 1.2f, 22, 0, {0.25f, 0.85f}, Color::Hex(0xffffff, 0.6f), nullptr, true};
const Spray Twinkle{5, 1.1f, 1.5f, 80, -0.6f, {0.5f, 0}, Palette::Lamp, Glint};
const Spray Flies{6, 0.7f, 1.2f, 180, 0, {0.13f, 0.1f}, Palette::Ink};
const Spray Water{22, 0.9f, 3.4f, 20, 9, {0.2f, 0.26f}, Color::Hex(0xdff6ff)};

// An emitter has a single colour, so mixed confetti takes one emitter per colour: five of them
// throw 45 pieces together.
Spray Confetti(Color color) {
    return {9, 1.35f, 9.5f, 36, 11, {0.46f, 0.2f}, color, "Marks/Confetti"};
}

// Only sets the emitter up; the caller decides when it plays. Fading changes just the alpha of the
// end colour, so the hue stays the same.
ParticleEmitter& AddBurst(SceneObject& object, const Spray& spray) {
    auto& emitter = object.Add<ParticleEmitter>();
    emitter.picture = spray.picture ? Picture::Load(spray.picture) : Picture();
    emitter.count = spray.count;
    emitter.lifetime = spray.lifetime;
    emitter.speed = spray.speed;
    emitter.spread = spray.spread;
    emitter.gravity = spray.gravity;
    emitter.startSize = spray.size.x;
    emitter.endSize = spray.size.y;
    emitter.startColor = emitter.endColor = spray.color;
    if (spray.fades)
        emitter.endColor.a = 0;
    return emitter;
}

void AddStream(SceneObject& object, const Spray& spray) {
    auto& emitter = AddBurst(object, spray);
    // The flag is set after the emitter was added, so the first run is started by hand. From then
    // on the flag restarts the stream when its parent is switched on again.
    emitter.isLooping = emitter.playsOnEnable = true;
    emitter.Play();
}

/// Sets off all the emitters of an object.
void SetOff(SceneObject& object, Vec3 position) {
    // The object is moved before its emitters are collected and played, so the burst starts at the
    // new place.
    for (ParticleEmitter* emitter : object.SetPosition(position).FindAllInChildren<ParticleEmitter>())
        emitter->Play();
}

class Celebrations : public Component {
public:
    Ref<SceneObject> player, confetti, stars;
    Ref<ParticleEmitter> dust;

private:
    void Start() override {
        ProductionStructuresManager::ChangeStructureLevelEvent().Add(this, &Celebrations::OnBought);
        Root::Progress::LevelsManager::LevelUpEvent().Add(this, [this](int) { Run(CheerNewLevel()); });
    }

    /// Waits for the level's pop-up to close, which would cover it, and for any that it waits behind.
    Task<> CheerNewLevel() {
        // Waits once before the first check, since the pop-up may not have opened yet when the
        // event arrives.
        do
            co_await Delay(0.1s);
        while (Root::UI::PopUpTurns::IsAnyOpen());
        // The camera first flies to what the level has opened.
        co_await Delay(0.5s);
        const SceneObject& eye = Camera::Main()->GetObject();
        // Follows the camera's view to the height of 1. From a height of 21 with a forward Y of
        // -0.8 the factor is 25, and 21 - 25 * 0.8 = 1. The camera must look downwards for this to
        // lie ahead of it.
        const Vec3 inView = eye.Position() + eye.Forward() * ((1 - eye.Position().y) / eye.Forward().y);
        SetOff(*stars, inView);
        SetOff(*confetti, inView);
    }

    /// The more ground it covers, the further the dust flies.
    void RaiseDust(const SceneObject& built) {
        // The distance to the furthest collider, or 0 if there is none.
        float reach = 0;
        for (const Collider* part : built.FindAllInChildren<Collider>())
            reach = std::max(reach, Distance(part->Position(), built.Position()));
        // Reckoned from the constant Dust, not from the emitter's last values, so that purchases
        // do not add up. A reach of 2.5 gives a speed of 7.95 and 16 + 7 = 23 particles, as the
        // fraction is cut off.
        dust->speed = Dust.speed + 1.5f * reach;
        dust->count = Dust.count + int(3 * reach);
        SetOff(dust->GetObject(), built.Position() + Axis::Up * 0.6f);
    }

    /// The end of a tutorial is a structure too, which stands nowhere.
    void OnBought(const ProductionStructure& structure) {
        // Confetti comes with every purchase, but dust only if an area unlocks at exactly the
        // level just reached. The search stops at the first such area, as there is one dust
        // emitter to place.
        SetOff(*confetti, player->Position() + Axis::Up);
        for (const auto* site : Scenes::FindAll<ProductionStructureUnlockController>())
            for (const AreaByLevel& area : site->areas)
                if (site->ProductionStructure() == &structure && area.unlockOnLevel == structure.CurrentLevel)
                    return RaiseDust(*area.areaObject);
    }
};

// Plays the emitter on its own object when `isDirty` goes from true to false. The function must be
// set before the first update, since calling an empty one throws.
class CleaningWatcher : public Component {
public:
    std::function<bool()> isDirty;

private:
    void Update() override {
        // The exchange stores the new state and returns the old one, so `_wasDirty` on the right
        // already holds the new state. For dirty, dirty, clean, clean it plays once, at the third
        // update.
        if (std::exchange(_wasDirty, isDirty()) && !_wasDirty)
            Get<ParticleEmitter>().Play();
    }

    // Starts false, so something that is clean from the outset sets off no sparkles.
    bool _wasDirty = false;
};

} // namespace

void AddCelebrations(SceneObject& parent, Root::Character::Player& player) {
    SceneObject& object = parent.AddChild("Celebrations");
    auto& celebrations = object.Add<Celebrations>();
    celebrations.player = player.GetObject();
    celebrations.confetti = object.AddChild("Confetti");
    for (const Color color : {Palette::Coral, Palette::Yellow, Palette::Green, Palette::Sky, Palette::Pink})
        AddBurst(*celebrations.confetti, Confetti(color));
    // Kept as an emitter, not as an object like the others, because RaiseDust changes its speed
    // and count each time.
    celebrations.dust = AddBurst(object.AddChild("Dust"), Dust);
    celebrations.stars = AddBurst(object.AddChild("Stars"), Stars).GetObject();
}

void AddSparkleWhenCleaned(SceneObject& parent, Vec3 position, std::function<bool()> isDirty) {
    // The watcher goes on the emitter's own object, where it looks for the emitter to play.
    AddBurst(parent.AddChild("Sparkles", position), Sparkles).GetObject().Add<CleaningWatcher>().isDirty =
        std::move(isDirty);
}

void AddSmoke(SceneObject& parent, Vec3 position, Vec3 euler) {
    AddStream(parent.AddChild("Smoke", position, euler), Smoke);
}

void AddTwinkle(SceneObject& parent, Vec3 position) {
    AddStream(parent.AddChild("Twinkle", position), Twinkle);
}

void AddFlies(SceneObject& parent, Vec3 position) {
    AddStream(parent.AddChild("Flies", position), Flies);
}

void AddWaterJet(SceneObject& parent, Vec3 position) {
    AddStream(parent.AddChild("Water", position), Water);
}

} // namespace Content::Templates
