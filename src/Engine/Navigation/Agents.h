#pragma once

#include <vector>

namespace Engine {

class LaneAgent;
class WalkAgent;

/// The slot through which the enabled agents see each other, in the order in which they were enabled.
struct Agents {
    std::vector<WalkAgent*> people;
    std::vector<LaneAgent*> cars;
};

} // namespace Engine
