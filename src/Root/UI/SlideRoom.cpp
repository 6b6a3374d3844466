/*
 * Keeps a range with blocked stretches in it, and finds the nearest free place or tells whether a
 * way is clear. The edges of a blocked stretch count as free.
 */
#include "Root/UI/SlideRoom.h"

namespace Root::UI {

// The range is widened to hold 0: 5..20 becomes 0..20.
SlideRoom::SlideRoom(float least, float most) : _least(std::min(least, 0.f)), _most(std::max(most, 0.f)) {}

void SlideRoom::Block(float from, float to) {
    if (to <= from || to <= _least || from >= _most)
        return;
    // Kept sorted by start, which the walk in `Nearest` relies on.
    const auto place = std::ranges::upper_bound(_blocked, from, {}, &std::pair<float, float>::first);
    _blocked.insert(place, {from, to});
}

std::optional<float> SlideRoom::Nearest(float place) const {
    std::optional<float> nearest;
    const auto consider = [&](float from, float to) {
        if (from > to)
            return;
        const float candidate = std::clamp(place, from, to);
        // On a tie the greater place wins: with -2..4 blocked, 1 goes to 4.
        if (!nearest || std::abs(candidate - place) < std::abs(*nearest - place) ||
            (std::abs(candidate - place) == std::abs(*nearest - place) && candidate > *nearest))
            nearest = candidate;
    };
    // The free stretches lie between the blocked ones, which may overlap.
    float start = _least;
    for (const auto& [from, to] : _blocked) {
        consider(start, std::min(from, _most));
        // After 0..6, an inner 2..4 must not move the start back to 4.
        start = std::max(start, to);
    }
    consider(start, _most);
    return nearest;
}

bool SlideRoom::Joins(float from, float to) const {
    const float least = std::min(from, to), most = std::max(from, to);
    return least >= _least && most <= _most && std::ranges::none_of(_blocked, [&](const auto& blocked) {
               // Strict comparisons let a way touch a blocked edge.
               return least < blocked.second && blocked.first < most;
           });
}

} // namespace Root::UI
