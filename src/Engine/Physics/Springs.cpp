/*
 * Turns the spring joints into impulses along the line between two bodies and solves them
 * together. Springs that share a body feel each other only through its velocity, which each
 * `Relax` reads and changes at once, so the passes are repeated to let them settle. Poses are read
 * once, before the first pass, and stay as they are.
 */
#include "Engine/Physics/Springs.h"

#include "Engine/Physics/SpringJoint.h"

namespace Engine {

namespace {

constexpr int Passes = 12;

/// A body as a spring feels it. One that is not loose does not give way.
struct SpringEnd {
    RigidBody& body;
    float give = body.IsLoose() ? 1 / body.mass : 0;

    Vec3 Velocity() const { return give > 0 ? body.velocity : Vec3(0); }
    void Push(Vec3 impulse) const { body.velocity += impulse * give; }
};

class Spring {
public:
    Spring(const SpringJoint& joint, float seconds) : _from{joint.OwnBody()}, _to{*joint.ConnectedBody()} {
        const Vec3 span = _to.body.Pose().position - _from.body.Pose().position;
        // Above zero when too long, below when too short: with a range of 1 to 3, a distance of 4
        // gives 1 and 0.5 gives -0.5.
        const float excess = Length(span) - std::clamp(Length(span), joint.minDistance, joint.maxDistance);
        const bool isSlack = excess == 0 && joint.minDistance < joint.maxDistance;
        _direction = isSlack ? Vec3(0) : Normalized(span);
        _restingImpulse = joint.spring * excess * seconds;
        _resistance = (joint.damper + joint.spring * seconds) * seconds;
    }

    /// Brings the impulse so far in line with the ends' velocities, which other springs change too.
    void Relax() {
        const float parting = dot(_to.Velocity() - _from.Velocity(), _direction);
        // With a spring of 10, no damper, an excess of 1, a step of 0.1 and a mass of 1 on a fixed
        // end, this gives 1 / 1.1, about 0.91. A second call then adds nothing.
        const float more = (_restingImpulse + _resistance * parting - _impulse) /
                           (1 + _resistance * (_from.give + _to.give));
        _impulse += more;
        _from.Push(_direction * more);
        _to.Push(_direction * -more);
    }

private:
    SpringEnd _from;
    SpringEnd _to;
    Vec3 _direction{0};
    float _restingImpulse = 0;
    float _resistance = 0;
    float _impulse = 0;
};

} // namespace

void PullSprings(const std::vector<Joint*>& joints, float seconds) {
    std::vector<Spring> springs;
    for (const Joint* joint : joints)
        if (const auto* spring = dynamic_cast<const SpringJoint*>(joint))
            springs.emplace_back(*spring, seconds);
    for (int pass = 0; pass < Passes; ++pass)
        for (Spring& spring : springs)
            spring.Relax();
}

} // namespace Engine
