#include "Engine/Physics/Slide.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

namespace {

/// A surface that faces up at least this much is stood on; any other is a wall.
constexpr float GroundSlope = 0.55f;
/// What counts as touching, on either side of a surface.
constexpr float Skin = 0.004f;
constexpr float Rounding = 1e-4f;
constexpr int Passes = 4;
constexpr int MostStrides = 200;
/// Walking at an upright edge closer to head-on than this, a walker slips round it instead of pressing on.
const float HeadOn = std::cos(glm::radians(30.f));

/// Ground lifts straight up and a wall pushes straight aside, so nothing creeps down a kerb or up a wall.
Vec3 WayOut(const Gap& gap, float radius) {
    if (gap.normal.y > GroundSlope) {
        // Just enough to clear the nearest point: any more, on an edge, would be a hop.
        const Vec3 fromPoint = gap.normal * (radius + gap.distance);
        const float aside = std::min(Length(Flat(fromPoint)), radius);
        return Axis::Up * (std::sqrt(radius * radius - aside * aside) - fromPoint.y);
    }
    const Vec3 way = gap.normal.y > -GroundSlope ? Flat(gap.normal) : gap.normal;
    return way * (-gap.distance / dot(way, gap.normal));
}

bool IsFixed(const RigidBody* body) {
    return !body || (!body->isKinematic && body->constraints == Constraints::FreezeAll);
}

class Slider {
public:
    Slider(const Collider& round, const Volume& start, Vec3 motion) : _volume(start) {
        Bounds way = start.Extent();
        way.Add({way.min + motion, way.max + motion});
        ColliderSet& colliders = Slot<PhysicsWorld>().colliders;
        colliders.Refresh();
        const RigidBody* own = round.Body();
        const LayerMask met = colliders.LayersMetBy(round.GetObject().GetLayer());
        for (const PlacedCollider* other : colliders.Within(way.Grown(4 * start.radius), met)) {
            const bool isOwnOrLoose = other->body && (other->body == own || other->body->IsLoose());
            if (other->isTrigger || other->collider == &round || isOwnOrLoose)
                continue;
            auto& list = IsFixed(other->body) ? _fixed : _moving;
            list.push_back(&other->volume);
        }
    }

    Vec3 Center() const { return _volume.center; }

    /// Short enough that the centre never gets into a wall, which could let it out on the far side.
    float LongestStride() const { return _volume.radius / 2; }

    void Stride(Vec3 stride) {
        const Vec3 from = _volume.center;
        const float depthBefore = Depth();
        _volume.center += stride;
        Free();
        // It has met a gap that it does not fit through.
        if (Depth() > std::max(depthBefore, Skin)) {
            _volume.center = from;
            return;
        }
        // The push straight back from an edge met head-on would hold the walker there, as if at a wall.
        const Vec3 lost = stride - (_volume.center - from);
        if (const auto round = WayRoundEdge(stride); round && Length(Flat(lost)) > Rounding) {
            const Vec3 before = _volume.center;
            const float depth = Depth();
            _volume.center += *round * Length(Flat(lost));
            Free();
            if (Depth() > std::max(depth, Skin))
                _volume.center = before;
        }
    }

    /// Fixed things push last and without limit: someone caught between a car and a wall stays out of the
    /// wall.
    void Free() {
        for (int pass = 0; pass < Passes && Depth() > 0; ++pass) {
            const Vec3 from = _volume.center;
            PushOutOf(_moving);
            _volume.center = MoveTowards(from, _volume.center, LongestStride());
            PushOutOf(_fixed);
        }
    }

    bool IsGrounded() const {
        const auto carries = [&](const Volume* other) {
            const Gap gap = GapBetween(_volume, *other);
            return gap.distance < Skin && gap.normal.y > GroundSlope;
        };
        return std::ranges::any_of(_fixed, carries) || std::ranges::any_of(_moving, carries);
    }

private:
    /// Along the side of a box whose upright edge the walker touches while walking nearly straight at it: the
    /// side that it leans towards, or its left when it leans towards neither. A box that moves of itself,
    /// such as a car that stands at a pump, is walked round as a fixed one is.
    std::optional<Vec3> WayRoundEdge(Vec3 stride) const {
        const Vec3 way = Flat(stride);
        if (Length(way) < Rounding)
            return std::nullopt;
        const Vec3 heading = Normalized(way);
        for (const Volume* other : Boxes()) {
            if (!other->isBox)
                continue;
            const Gap gap = GapBetween(_volume, *other);
            const Vec3 normal = Flat(gap.normal);
            if (gap.distance > Skin || Length(normal) < 0.9f || dot(heading, Normalized(normal)) > -HeadOn)
                continue;
            // Against a face the walker is stopped, as it should be, unless its body reaches past the end of
            // the face: there it slips round the edge as round a post.
            const Vec3 local = glm::transpose(other->axes) * Normalized(normal);
            if (std::max(std::abs(local.x), std::abs(local.z)) > 0.999f) {
                if (const auto way = WayToOpenEnd(*other, std::abs(local.x) > 0.999f ? 2 : 0, heading))
                    return way;
                continue;
            }
            const Vec3 aside = Normalized(Vec3(-normal.z, 0, normal.x));
            const Vec3 leaning = heading - Normalized(normal) * dot(heading, Normalized(normal));
            return dot(leaning, aside) < -Rounding ? -aside : aside;
        }
        return std::nullopt;
    }

    /// Along the face of a box, whose upright edges lie along its local axis `along`, to the edge that the
    /// walker's body reaches past, when the walker does not lean away from it and round the edge it has room.
    std::optional<Vec3> WayToOpenEnd(const Volume& box, int along, Vec3 heading) const {
        const Vec3 offset = glm::transpose(box.axes) * (_volume.center - box.center);
        const float shortOfEnd = box.half[along] - std::abs(offset[along]);
        if (shortOfEnd >= _volume.radius)
            return std::nullopt;
        Vec3 localWay{0};
        localWay[along] = offset[along] < 0 ? -1.f : 1.f;
        const Vec3 way = Normalized(Flat(box.axes * localWay));
        if (dot(heading, way) < -Rounding)
            return std::nullopt;
        Volume round = _volume;
        round.center += way * (std::max(shortOfEnd, 0.f) + _volume.radius);
        // A wall that goes on in another piece closes the end; ground that it would stand on there does not.
        for (const Volume* other : Boxes())
            if (const Gap gap = GapBetween(round, *other);
                other != &box && gap.distance < Skin && gap.normal.y <= GroundSlope)
                return std::nullopt;
        return way;
    }

    std::vector<const Volume*> Boxes() const {
        std::vector<const Volume*> boxes = _fixed;
        boxes.insert(boxes.end(), _moving.begin(), _moving.end());
        return boxes;
    }

    Gap Deepest(const std::vector<const Volume*>& others) const {
        Gap deepest;
        for (const Volume* other : others)
            if (const Gap gap = GapBetween(_volume, *other);
                gap.distance < std::min(deepest.distance, -Rounding))
                deepest = gap;
        return deepest;
    }

    /// The deepest goes first: that frees it of the next piece of a wall too, whose edge would push it askew.
    void PushOutOf(const std::vector<const Volume*>& others) {
        for (int pass = 0; pass < Passes; ++pass) {
            const Gap gap = Deepest(others);
            if (gap.distance == 0)
                return;
            _volume.center += WayOut(gap, _volume.radius);
        }
    }

    float Depth() const { return -std::min(Deepest(_moving).distance, Deepest(_fixed).distance); }

    Volume _volume;
    std::vector<const Volume*> _moving;
    std::vector<const Volume*> _fixed;
};

} // namespace

SlideResult Slide(const Collider& round, Vec3 startOffset, Vec3 motion) {
    Volume start = round.WorldVolume();
    start.center += startOffset;
    Slider slider(round, start, motion);
    slider.Free();
    // Apart, so that being stuck in a corner does not keep anyone from falling.
    for (const Vec3& part : {Flat(motion), Vec3(0, motion.y, 0)}) {
        const float strides =
            std::min(std::ceil(Length(part) / std::max(slider.LongestStride(), Skin)), float(MostStrides));
        for (int i = 0; i < int(strides); ++i)
            slider.Stride(part / strides);
    }
    return {slider.Center() - start.center, slider.IsGrounded()};
}

} // namespace Engine
