#pragma once

#include "Root/Prelude.h"

namespace Root::UI {

/// The places along one line that an element of the screen may slide to: a stretch between two ends, less
/// the stretches where it would cover something. Places are distances from its home, in pixels.
class SlideRoom {
public:
    /// The ends are moved to take in the home, so that an element is never worse off than where it stands.
    SlideRoom(float least, float most);

    /// Keeps the element off the places strictly between the two; the two themselves stay free.
    void Block(float from, float to);

    /// The free place nearest to the given one, ties going to the greater; none when nothing is free.
    std::optional<float> Nearest(float place) const;
    /// Whether the element can slide from one place to the other without ever covering anything.
    bool Joins(float from, float to) const;

private:
    float _least;
    float _most;
    /// Sorted by their starts.
    std::vector<std::pair<float, float>> _blocked;
};

} // namespace Root::UI
