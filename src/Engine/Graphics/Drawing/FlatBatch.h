#pragma once

#include "Engine/Canvas/DrawList.h"
#include "Engine/Graphics/Drawing/Atlas.h"
#include "Engine/Graphics/Gl/Program.h"
#include "Engine/Graphics/Snapshot.h"

namespace Engine {

/// Triangles with bitmaps on them, drawn in the order in which they were added and in as few calls as that
/// allows.
class FlatBatch {
public:
    explicit FlatBatch(Atlas& atlas);

    /// `shadowShare` is how much a shadow darkens the card, in 0..1.
    void Add(const Card& card, float shadowShare);
    void Add(const DrawList& list);
    /// Draws all that was added, and forgets it. Broad areas of a list that have no bitmap go to `plain`.
    void Flush(const Gl::Program& textured, const Gl::Program& plain, Gl::Tally& tally);

private:
    struct FlatVertex {
        Vec3 position;
        Vec4 color;
        Vec2 uv;
        float shadowShare = 0;
    };

    struct Run {
        /// 0 for none.
        GLuint texture = 0;
        std::optional<glm::ivec4> clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// Counts the indices that were added last into the last run, or into a new one.
    void Extend(GLuint texture, std::optional<glm::ivec4> clip, std::size_t indexCount);

    Atlas& _atlas;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    Gl::VertexArray _array;
    Gl::Buffer _vertexBuffer;
    Gl::Buffer _indexBuffer;
};

} // namespace Engine
