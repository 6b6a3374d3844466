/*
 * Collects cards and draw lists in one stream of vertices and indices, and cuts the indices into
 * runs that share a texture and a clip. Only neighbours join a run, since things have to be drawn
 * in the order in which they came. Flush uploads both streams, draws run after run, and empties
 * them for the next round.
 */
#include "Engine/Graphics/Drawing/FlatBatch.h"

#include "Engine/Graphics/Drawing/Shaders.h"

namespace Engine {

namespace {

/// In software, looking up plain white for so many pixels costs more than a draw call of their own.
constexpr float BroadArea = 200 * 200;

// Half the cross product of two edges is a triangle's area, taken without its sign so that winding
// does not matter. A rectangle of 300 by 200 gives 60000 and is broad; one of 200 by 200 only
// meets the limit and is not.
bool IsBroad(const DrawList& list, std::span<const std::uint32_t> indices) {
    float area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec2 a = list.vertices[indices[i + 1]].position - list.vertices[indices[i]].position;
        const Vec2 b = list.vertices[indices[i + 2]].position - list.vertices[indices[i]].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area > BroadArea;
}

} // namespace

FlatBatch::FlatBatch(Atlas& atlas) : _atlas(atlas) {
    constexpr std::size_t Stride = sizeof(FlatVertex);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    Gl::SetAttribute(Attribute::Position, 3, GL_FLOAT, Stride, offsetof(FlatVertex, position));
    Gl::SetAttribute(Attribute::Color, 4, GL_FLOAT, Stride, offsetof(FlatVertex, color));
    Gl::SetAttribute(Attribute::Uv, 2, GL_FLOAT, Stride, offsetof(FlatVertex, uv));
    Gl::SetAttribute(Attribute::ShadowShare, 1, GL_FLOAT, Stride, offsetof(FlatVertex, shadowShare));
}

void FlatBatch::Add(const Card& card, float shadowShare) {
    const Atlas::Place place = _atlas.Find(card.bitmap);
    // Colours are premultiplied: half-opaque white becomes 0.5 in all four parts.
    const Vec4 color = Vec4(card.color.r, card.color.g, card.color.b, 1) * card.color.a;
    // The corners go top left, top right, bottom left, bottom right; both triangles share the edge
    // from 1 to 2.
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3})
        _indices.push_back(std::uint32_t(_vertices.size()) + corner);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 position = card.center + card.right * (uv.x * 2 - 1) + card.up * (1 - uv.y * 2);
        _vertices.push_back({position, color, place.At(uv), shadowShare});
    }
    Extend(place.texture, std::nullopt, 6);
}

void FlatBatch::Add(const DrawList& list) {
    const auto base = std::uint32_t(_vertices.size());
    for (const DrawList::Vertex& vertex : list.vertices)
        _vertices.push_back({Vec3(vertex.position, 0), vertex.color, vertex.uv});
    for (const DrawList::Batch& batch : list.batches) {
        const auto indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
        const Atlas::Place place =
            !batch.bitmap && IsBroad(list, indices) ? Atlas::Place{} : _atlas.Find(batch.bitmap);
        for (const std::uint32_t index : indices) {
            // Taken from the list's own uv, not from the copy, so an index that occurs twice is
            // not mapped twice.
            _vertices[base + index].uv = place.At(list.vertices[index].uv);
            _indices.push_back(base + index);
        }
        Extend(place.texture, batch.clip, batch.indexCount);
    }
}

// Call it after the indices are in, as a new run's start is counted back from their end: with 12
// indices, 6 of them new, it begins at 6.
void FlatBatch::Extend(GLuint texture, std::optional<glm::ivec4> clip, std::size_t indexCount) {
    if (_runs.empty() || _runs.back().texture != texture || _runs.back().clip != clip)
        _runs.push_back({texture, clip, _indices.size() - indexCount});
    _runs.back().indexCount += indexCount;
}

void FlatBatch::Flush(const Gl::Program& textured, const Gl::Program& plain, Gl::Tally& tally) {
    // The vertex array remembers which index buffer is bound, so it has to be bound first.
    glBindVertexArray(_array);
    Gl::Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
    for (const Run& run : _runs) {
        // GL refuses a negative width or height; as 0 the clip just hides the run.
        if (run.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(run.clip->x, run.clip->y, std::max(run.clip->z, 0), std::max(run.clip->w, 0));
        }
        (run.texture != 0 ? textured : plain).Use();
        glBindTexture(GL_TEXTURE_2D, run.texture);
        tally.Draw(run.firstIndex, run.indexCount);
        glDisable(GL_SCISSOR_TEST);
    }
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

} // namespace Engine
