/*
 * Builds tracks as rows of closely spaced poses with their running distances, and finds places on
 * them. Every pose goes in through the first Append, which keeps both lists equally long and drops
 * repeated points. Looking up a distance is a binary search, so the distances must never fall.
 */
#include "Engine/Navigation/Track.h"

namespace Engine {
namespace {

int StepsFor(float length) {
    // Rounding up keeps a step within the spacing: a length of 1.1 takes five steps of 0.22. At
    // least one step means that callers never divide by zero.
    return std::max(1, int(std::ceil(length / Track::Spacing)));
}

/// Turns clockwise, seen from above, by an angle in radians.
Vec2 Turned(Vec2 direction, float angle) {
    return direction * std::cos(angle) + RightOf(direction) * std::sin(angle);
}

} // namespace

Track Track::Through(std::span<const Vec2> corners, float radius) {
    Track track;
    // There must be at least two corners, and the first two must differ to give a heading.
    track.Append({corners[0], Normalized(corners[1] - corners[0])});
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec2 in = Normalized(corners[i] - corners[i - 1]);
        const Vec2 out = Normalized(corners[i + 1] - corners[i]);
        const float turn = std::atan2(dot(out, RightOf(in)), dot(out, in));
        const float leadPerRadius = std::tan(std::abs(turn) / 2);
        // The line ahead is shared with the next corner, when there is one.
        const float roomAhead = Distance(corners[i], corners[i + 1]) / (i + 2 < corners.size() ? 2.f : 1.f);
        // The arc begins and ends this far from the corner. For a right angle with radius 6 and 8
        // units to a further corner, the lead is cut from 6 to 4, and the arc gets radius 4.
        // Behind the corner, only what the previous arc left over is free.
        const float lead =
            std::min({radius * leadPerRadius, roomAhead, Distance(track._poses.back().point, corners[i])});
        track.AppendLine(corners[i] - in * lead, in);
        // A corner without a turn has no lead, and would divide zero by zero here.
        if (lead > 0)
            track.AppendArc(lead / leadPerRadius, turn);
    }
    track.AppendLine(corners.back(), track._poses.back().heading);
    return track;
}

Track Track::Joining(const GroundPose& from, const GroundPose& to) {
    const float span = Distance(from.point, to.point);
    const Vec2 leave = from.point + from.heading * span * 0.4f;
    const Vec2 arrive = to.point - to.heading * span * 0.4f;
    // Steps are even in `t`, not in length. On a straight joining the middle of the curve is
    // slower than its ends, where eight steps for each unit of span come to 0.15 each.
    const int steps = StepsFor(2 * span);
    Track track;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        const Vec2 middle = Lerp(leave, arrive, t);
        const Vec2 before = Lerp(Lerp(from.point, leave, t), middle, t);
        const Vec2 after = Lerp(middle, Lerp(arrive, to.point, t), t);
        track.Append({Lerp(before, after, t), Normalized(after - before)});
    }
    return track;
}

void Track::Append(const GroundPose& pose) {
    const float step = IsEmpty() ? 0 : Distance(_poses.back().point, pose.point);
    // Nearest divides by the squared length of each step, so a repeated point must not get in. Its
    // heading is dropped with it.
    if (!IsEmpty() && step < 1e-4f)
        return;
    _distances.push_back(Length() + step);
    _poses.push_back(pose);
    _bounds.Add(AtHeight(pose.point));
}

void Track::Append(const Track& other, float from, float to) {
    // The cut ends are interpolated, and the poses strictly between them are copied. If this track
    // ends elsewhere than the part begins, the gap counts towards the length.
    Append(other.At(from));
    for (std::size_t i = other.IndexAfter(from); i < other._poses.size() && other._distances[i] < to; ++i)
        Append(other._poses[i]);
    Append(other.At(to));
}

void Track::AppendLine(Vec2 to, Vec2 heading) {
    const Vec2 from = _poses.back().point;
    const int steps = StepsFor(Distance(from, to));
    for (int i = 1; i <= steps; ++i)
        Append({Lerp(from, to, float(i) / float(steps)), heading});
}

void Track::AppendArc(float radius, float turn) {
    const GroundPose start = _poses.back();
    // Leads from the start to the centre of the arc, on the right for a positive turn and on the
    // left for a negative one.
    const Vec2 spoke = RightOf(start.heading) * std::copysign(radius, turn);
    const int steps = StepsFor(radius * std::abs(turn));
    for (int i = 1; i <= steps; ++i) {
        const float angle = turn * float(i) / float(steps);
        Append({start.point + spoke - Turned(spoke, angle), Turned(start.heading, angle)});
    }
}

std::size_t Track::IndexAfter(float distance) const {
    return std::size_t(std::ranges::upper_bound(_distances, distance) - _distances.begin());
}

GroundPose Track::At(float distance) const {
    const std::size_t next = IndexAfter(distance);
    // Zero means before the start, and the size means at or past the end. In between, the next
    // pose lies beyond the distance and the previous one does not, so the divisor below is above
    // zero.
    if (next == 0 || next == _poses.size())
        return next == 0 ? _poses.front() : _poses.back();
    const float t = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    const GroundPose& before = _poses[next - 1];
    return {Lerp(before.point, _poses[next].point, t),
            Normalized(Lerp(before.heading, _poses[next].heading, t))};
}

float Track::Nearest(Vec2 point, float from) const {
    float nearest = from;
    float leastSquare = INFINITY;
    // The search begins with the step that `from` lies in, part of which is before `from`; the
    // last line makes up for that. With `from` past the end no step is looked at, and `from`
    // itself comes back.
    for (std::size_t i = std::max<std::size_t>(IndexAfter(from), 1); i < _poses.size(); ++i) {
        const Vec2 step = _poses[i].point - _poses[i - 1].point;
        const Vec2 offset = point - _poses[i - 1].point;
        const float t = Clamp01(dot(offset, step) / dot(step, step));
        const Vec2 miss = offset - step * t;
        if (dot(miss, miss) < leastSquare) {
            leastSquare = dot(miss, miss);
            nearest = Lerp(_distances[i - 1], _distances[i], t);
        }
    }
    return std::max(nearest, from);
}

bool Track::MayBeNear(Vec2 point, float reach) const {
    return _bounds.Grown(2 * reach).Contains(AtHeight(point));
}

} // namespace Engine
