#pragma once

#include "Engine/Graphics/Daylight.h"
#include "Engine/Graphics/Frustum.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/View.h"
#include "Engine/Text/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A mesh somewhere in the world.
struct Solid {
    /// Tells the same solid from one picture to the next.
    std::uint64_t key = 0;
    MeshPtr mesh;
    Mat4 pose{1};
    Material material;
    bool castsShadow = true;
    /// Seen through whatever stands between it and the eye, as a flat silhouette.
    bool showsThrough = false;
};

/// A flat rectangle with a bitmap on both of its sides.
struct Card {
    /// Null stands for plain white.
    SharedBitmap bitmap;
    Vec3 center{0};
    /// From the centre to the middle of the right edge, and of the top edge.
    Vec3 right{0};
    Vec3 up{0};
    Color color{};
    /// Cards of a higher order cover those of a lower one.
    int order = 0;
};

struct Lamp {
    Vec3 position{0};
    float range = 0;
    Vec3 light{0};
};

/// All that one picture shows of the world. Components put themselves on it, and the renderer only reads it.
struct Snapshot {
    explicit Snapshot(const View& view) : view(view), frustum(view.WorldToClip()) {}

    View view;
    Frustum frustum;
    /// None stands for the sky.
    std::optional<Color> background;
    Sun sun;
    std::vector<Lamp> lamps;
    std::vector<Solid> solids;
    std::vector<Card> cards;
    std::vector<std::string> badLabels;

    /// How many pixels a bitmap needs to cover a length at that place sharply. The answers come in a few
    /// steps, so that bitmaps can be cached.
    int PixelsFor(float length, Vec3 place) const;
    /// Whether the card may be in the picture.
    bool Shows(const Card& card) const;
};

} // namespace Engine
