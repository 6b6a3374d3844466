/*
 * Makes tweens by giving a track a begin function, which reads the start value when play begins
 * and returns the step that writes each new one. AddTrack is the way in for all of them, mostly
 * through Custom or To. The property names decide what replaces what: Move, MoveY, Path and Jump
 * share one, Rotate and Spin another, Scale and PunchScale a third.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/Slot.h"
#include "Engine/Tween/TweenPlayer.h"

namespace Engine::Tweens {
namespace {

constexpr TweenProperty PositionProperty = "position";
constexpr TweenProperty RotationProperty = "rotation";
constexpr TweenProperty ScaleProperty = "scale";

/// An object's position and rotation in one of the two spaces.
struct Pose {
    // Not owned: once the target is dead, Seek returns before it reaches begin or the step.
    SceneObject* object;
    Space space;

    Vec3 Position() const { return space == Space::World ? object->Position() : object->LocalPosition(); }
    Quat Rotation() const { return space == Space::World ? object->Rotation() : object->LocalRotation(); }
    void Set(Vec3 to) const {
        if (space == Space::World)
            object->SetPosition(to);
        else
            object->SetLocalPosition(to);
    }
    void Set(Quat to) const {
        if (space == Space::World)
            object->SetRotation(to);
        else
            object->SetLocalRotation(to);
    }
};

/// A Catmull-Rom curve that is walked by distance.
class Curve {
public:
    // Needs at least one point, or the unsigned subtraction wraps round. _distances[i] is the
    // length of the curve up to sample i, so two points give eleven entries.
    explicit Curve(std::vector<Vec3> points) : _points(std::move(points)) {
        _distances.push_back(0);
        for (std::size_t sample = 1; sample <= (_points.size() - 1) * SamplesPerSegment; ++sample)
            _distances.push_back(_distances.back() + Distance(AtSample(sample - 1), AtSample(sample)));
    }

    Vec3 At(float fraction) const {
        // An ease may go below 0, which is held at the start; from 1 on, the search finds nothing
        // and the last point is returned.
        const float distance = std::max(fraction, 0.f) * _distances.back();
        // Strictly greater, so the divisor below is above 0 even where points coincide, and
        // after[-1] exists because the first entry is 0. With entries 0, 1, 3 and a distance of 2,
        // between is 0.5 and the sample 1.5.
        const auto after = std::ranges::upper_bound(_distances, distance);
        if (after == _distances.end())
            return _points.back();
        const float between = (distance - after[-1]) / (after[0] - after[-1]);
        return AtSample(float(after - _distances.begin() - 1) + between);
    }

private:
    static constexpr int SamplesPerSegment = 10;

    Vec3 AtSample(float sample) const {
        const float place = sample / SamplesPerSegment;
        const int segment = int(place);
        const auto point = [&](int i) {
            return _points[std::clamp(segment + i, 0, int(_points.size()) - 1)];
        };
        return CatmullRom(point(-1), point(0), point(1), point(2), place - float(segment));
    }

    std::vector<Vec3> _points;
    std::vector<float> _distances;
};

std::shared_ptr<TweenTrack> AddTrack(const Object& target, TweenProperty property, float duration,
                                     Begin begin) {
    auto track = Slot<TweenPlayer>().Add(target);
    // A view, not a copy: the characters must outlive the track.
    track->property = property;
    track->duration = std::max(duration, 0.f);
    track->begin = std::move(begin);
    return track;
}

/// How far out a punch is: each swing is shorter than the last, and the final one ends at rest.
float PunchOffset(float fraction, int swings, float elasticity) {
    // With 5 swings and an elasticity of 1 the turning points are 1, -0.8, 0.6, -0.4 and 0. Swing
    // -1 is the rest before the first.
    const auto reach = [&](int swing) {
        const float size = swing < 0 || swing >= swings - 1 ? 0 : 1 - float(swing) / float(swings);
        return swing % 2 == 0 ? size : -size * elasticity;
    };
    // At fraction 1 the product equals swings; held to the last swing, the remainder is 1, which
    // lands on the final 0.
    const int swing = std::min(int(fraction * float(swings)), swings - 1);
    return Lerp(reach(swing - 1), reach(swing),
                Eased(Ease::OutQuad, fraction * float(swings) - float(swing)));
}

} // namespace

Tween Custom(const Object& target, TweenProperty property, float duration, Begin begin) {
    return Tween(AddTrack(target, property, duration, std::move(begin)));
}

Tween Move(SceneObject& object, Vec3 to, float duration, Space space) {
    const Pose pose{&object, space};
    return To(
        object, PositionProperty, [=] { return pose.Position(); }, [=](Vec3 at) { pose.Set(at); }, to,
        duration);
}

Tween MoveY(SceneObject& object, float to, float duration, Space space) {
    const Pose pose{&object, space};
    // Reads the position anew at each step, so sideways movement from elsewhere is kept.
    const auto setHeight = [=](float y) { pose.Set(Flat(pose.Position()) + Axis::Up * y); };
    return To(
        object, PositionProperty, [=] { return pose.Position().y; }, setHeight, to, duration);
}

Tween Path(SceneObject& object, std::vector<Vec3> points, float duration, Space space) {
    const Pose pose{&object, space};
    return Custom(object, PositionProperty, duration, [pose, points = std::move(points)]() mutable -> Step {
        // Starts the curve at the object unless the first point is already there, and so never
        // hands Curve an empty list. The points are moved out below, which works because begin is
        // called once.
        if (points.empty() || Distance(points.front(), pose.Position()) > 1e-4f)
            points.insert(points.begin(), pose.Position());
        return [pose, curve = Curve(std::move(points))](float fraction) { pose.Set(curve.At(fraction)); };
    });
}

Tween Jump(SceneObject& object, Vec3 to, float height, float duration) {
    const auto begin = [&object, to, height]() -> Step {
        return [&object, from = object.Position(), to, height](float t) {
            // The added height is 0 at both ends and full half way: for a height of 2, t = 0.25
            // gives 1.5 and t = 0.5 gives 2.
            object.SetPosition(Lerp(from, to, t) + Axis::Up * (4 * height * t * (1 - t)));
        };
    };
    return Custom(object, PositionProperty, duration, begin).SetEase(Ease::Linear);
}

Tween Rotate(SceneObject& object, Quat to, float duration, Space space) {
    const Pose pose{&object, space};
    return Custom(object, RotationProperty, duration, [=]() -> Step {
        return [=, from = pose.Rotation()](float t) { pose.Set(glm::normalize(glm::slerp(from, to, t))); };
    });
}

Tween Rotate(SceneObject& object, Vec3 toEuler, float duration, Space space) {
    // A quaternion holds no whole turns, so a full circle comes out as no turn at all; Spin keeps
    // them.
    return Rotate(object, FromEuler(toEuler), duration, space);
}

Tween Spin(SceneObject& object, Vec3 toEuler, float duration, Space space) {
    const Pose pose{&object, space};
    return To(
        object, RotationProperty, [=] { return ToEuler(pose.Rotation()); },
        [=](Vec3 angles) { pose.Set(FromEuler(angles)); }, toEuler, duration);
}

Tween Scale(SceneObject& object, Vec3 to, float duration) {
    return To(
        object, ScaleProperty, [&object] { return object.LocalScale(); },
        [&object](Vec3 scale) { object.SetLocalScale(scale); }, to, duration);
}

Tween Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vec3(to), duration);
}

Tween PunchScale(SceneObject& object, Vec3 strength, float duration, int vibrato, float elasticity) {
    // 10 a second for 0.5 s makes 5. 0.1 s would make 1, and that swing, being also the final one,
    // would stay at rest.
    const int swings = std::max(2, int(float(vibrato) * duration));
    // Shared, since begin fills it and onReplaced reads it; YieldTo calls the latter only after
    // begin has run.
    const auto rest = std::make_shared<Vec3>();
    const auto track = AddTrack(object, ScaleProperty, duration, [=, &object]() -> Step {
        *rest = object.LocalScale();
        return [=, &object](float t) {
            object.SetLocalScale(*rest + strength * PunchOffset(t, swings, elasticity));
        };
    });
    // Or a punch on a punch would leave the object larger for good.
    track->onReplaced = [rest, &object] { object.SetLocalScale(*rest); };
    return Tween(track).SetEase(Ease::Linear);
}

void Kill(const Object& target) {
    Slot<TweenPlayer>().KillAll(target);
}

} // namespace Engine::Tweens
