/*
 * Assembles people from jointed parts and poses them in code. BuildFigure hangs the visible parts
 * under "Joints" and gives a Poser to the animator. On each call the Poser turns the animator's
 * parameters into a Gait, and from that sets the body, the head and both sides. A kart driver is
 * the same figure, placed in a kart with its parameters set once.
 */
#include "Content/Models/Figure.h"

#include "Content/Models/Placing.h"
#include "Content/Models/Vehicles.h"
#include "Content/Prelude.h"

namespace Content::Models {
namespace {

constexpr int WalkingState = 1, SittingState = 2;
const Vec3 StackPoint{0, 0.82f, 0.7f}, HandPoint{0.38f, 0.82f, 0.5f};

/// What the parameters ask for at one moment. Weights run from 0 to 1, and swings from -1 to 1.
struct Gait {
    float walking, sitting, carrying;
    /// How far the right leg is back.
    float stride;
    /// From 0 at a stroll to 1 at a run.
    float haste;
    float breath, glance;
};

/// The arm and the leg of one side.
struct Side {
    /// 1 on the right, -1 on the left.
    float sign;
    Ref<SceneObject> arm, leg, boot;

    // Arm and leg swing against each other. At full stride the right leg turns by 32 degrees at a
    // stroll or 52 at a run, and the arm as far the other way. `reach` then blends the arm towards
    // -82, held out in front: half a reach at that stroll gives (-32 - 82) / 2 = -57.
    void Pose(const Gait& gait, float rise, float reach) const {
        const float swing = sign * gait.stride * (32 + 20 * gait.haste);
        const float hanging = -swing - gait.sitting * (62 + 10 * sign * gait.breath);
        arm->SetLocalEuler({Lerp(hanging, -82.f, reach), 0, sign * Lerp(11 + 2 * gait.breath, 0.f, reach)});
        leg->SetLocalPosition(HipJoint * Vec3(sign, 1, 1) + Vec3(0, rise, 0));
        leg->SetLocalEuler({swing - gait.sitting * (72 + 8 * sign * gait.breath), 0, 0});
        if (boot)
            boot->SetLocalPosition(leg->LocalPosition()).SetLocalRotation(leg->LocalRotation());
    }
};

struct Poser {
    Ref<SceneObject> body, head, hand;
    Side right, left;
    float holding = 0;

    void operator()(Animator& animator) {
        const Gait gait = ReadGait(animator);
        // Goes from 0 to 1 in a sixth of a second, so the arm does not snap up or down when the
        // hand's child comes or goes.
        holding = MoveTowards(holding, hand->Children().empty() ? 0 : 1, 6 * animator.PoseSeconds());
        const float rise = 0.07f * std::abs(gait.stride) + 0.06f * gait.sitting;
        // Up to 11 degrees forward at an empty-handed run, and 4 back under a stack. The head is a
        // child of the body, so it takes off half of this again to stay more level.
        const float lean = gait.walking * (3 + 8 * gait.haste) * (1 - gait.carrying) - 4 * gait.carrying;
        body->SetLocalPosition(WaistJoint + Vec3(0, rise + 0.012f * gait.breath, 0));
        body->SetLocalEuler({lean, -7 * gait.stride * (1 - gait.carrying), 2 * gait.stride});
        head->SetLocalEuler({2 * gait.breath - lean / 2, 16 * gait.glance + 5 * gait.stride, 0});
        right.Pose(gait, rise, std::max(gait.carrying, holding));
        left.Pose(gait, rise, gait.carrying);
    }

    static Gait ReadGait(Animator& animator) {
        const float speed = std::min(animator.Eased("Speed"), 6.f),
                    walking = animator.Weight("State", WalkingState);
        const float step = animator.Cycle(0.7f + 1.2f * animator.GetFloat("Animation Speed") + 0.2f * speed);
        // Each figure keeps its own time, so that a queue does not breathe as one.
        const double time = Clock::Time() + double(animator.GetObject().Id() % 97);
        // Haste starts above a speed of 1.5 and is full at 4.5, so 3 gives 0.5. The fifth power
        // keeps the sign of the sine but flattens small values (0.5 becomes 0.03), which makes
        // glances short with long rests between.
        return {.walking = walking,
                .sitting = animator.Weight("State", SittingState),
                .carrying = animator.Eased("HandWave"),
                .stride = walking * std::sin(step),
                .haste = Clamp01((speed - 1.5f) / 3),
                .breath = (1 - walking) * float(std::sin(2.6 * time)),
                .glance = (1 - walking) * float(std::pow(std::sin(0.7 * time), 5))};
    }
};

// The arm hangs on the body and leans with it, while the leg hangs on the root and does not.
Side AddSide(SceneObject& root, SceneObject& body, const PersonParts& parts, float sign) {
    const Vec3 flip(sign, 1, 1);
    return {sign,
            &AddModel(body, parts.arm, ShoulderJoint * flip),
            &AddModel(root, parts.leg, HipJoint * flip),
            {}};
}

SceneObject& AddFlashBoots(SceneObject& root, Poser& poser) {
    SceneObject& boots = root.AddChild("FlashBoots").SetActive(false);
    for (Side* side : {&poser.right, &poser.left})
        side->boot = &AddModel(boots, FlashBoot(side == &poser.left), side->leg->LocalPosition());
    return boots;
}

} // namespace

Figure BuildFigure(SceneObject& parent, Person person) {
    const PersonParts parts = PartsOf(person);
    SceneObject& root = parent.AddChild("Figure");
    SceneObject& joints = root.AddChild("Joints");
    SceneObject& body = AddModel(joints, parts.body, WaistJoint);
    Poser poser{&body, &AddModel(body, parts.head, NeckJoint), &root.AddChild("Hand", HandPoint),
                AddSide(joints, body, parts, 1), AddSide(joints, body, parts, -1)};
    // Fills in the boots of both sides, so it has to come before the poser is given to the
    // animator.
    SceneObject* boots = person == Person::Player ? &AddFlashBoots(joints, poser) : nullptr;
    Animator& animator = root.Add<Animator>();
    animator.poser = poser;
    return {root, animator, root.AddChild("Stack", StackPoint), *poser.hand, boots, joints};
}

Figure BuildKartDriver(SceneObject& parent) {
    SceneObject& kart = AddModel(parent, Kart()).SetName("Kart");
    const Figure driver = BuildFigure(kart, Person::Player);
    driver.root.SetLocalPosition(KartDriverPoint);
    // The stack is a child of the driver's root, so the root's own offset is taken off to land it
    // on KartStackPoint in the kart.
    driver.stack.SetLocalPosition(KartStackPoint - KartDriverPoint);
    driver.animator.SetInt("State", SittingState);
    driver.animator.SetBool("HandWave", true);
    return {kart, driver.animator, driver.stack, driver.hand, driver.flashBoots, driver.joints};
}

} // namespace Content::Models
