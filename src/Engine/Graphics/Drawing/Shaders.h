#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Graphics/Gl/Program.h"

namespace Engine {

/// What every shader knows of the picture; laid out as the block Frame is.
struct FrameUniforms {
    static constexpr int MaxLamps = 4;

    Mat4 worldToClip{1};
    Mat4 worldToShadow{1};
    Vec4 viewpoint{0};
    Vec4 toSun{0};
    Vec4 sunLight{0};
    Vec4 skyLight{0};
    /// A shadow texel's size in the map (x, y) and in the world (z).
    Vec4 shadowTexel{0};
    Vec4 contactArea{0};
    /// The width and the height, and one over each.
    Vec4 screenPixels{0};
    /// The position, and one over the range.
    Vec4 lampPlaces[MaxLamps]{};
    Vec4 lampLights[MaxLamps]{};
    alignas(16) int lampCount = 0;
};

/// Where the shaders take their inputs from.
namespace Attribute {
enum : GLuint { Position, Color, Normal, Finish, PoseRow0, Tint = PoseRow0 + 3 };
enum : GLuint { Uv = 2, ShadowShare };
} // namespace Attribute

struct Shaders {
    Shaders();

    /// Solids: into the shadow map, into the contact map, in daylight, and in daylight with lamps.
    Gl::Program shadow;
    Gl::Program contact;
    Gl::Program solid;
    Gl::Program solidWithLamps;
    /// Solids where others hide them.
    Gl::Program silhouette;
    /// The level ground: into the picture of its shade, and then as other solids.
    Gl::Program groundShade;
    Gl::Program ground;
    Gl::Program groundWithLamps;
    /// Bitmaps: in the world, and in screen pixels.
    Gl::Program card;
    Gl::Program screen;
    /// Colours alone, in screen pixels.
    Gl::Program plain;
    /// Softens the contact map.
    Gl::Program blur;
};

} // namespace Engine
