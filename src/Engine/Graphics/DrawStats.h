#pragma once

#include <string>
#include <vector>

namespace Engine {

/// What one picture took, its shadows included.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// One line for each text that is cut off, lacks a glyph or lacks its translation.
    std::vector<std::string> badLabels;
};

} // namespace Engine
