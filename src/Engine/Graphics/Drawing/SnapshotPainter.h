#pragma once

#include "Engine/Graphics/Drawing/ContactMap.h"
#include "Engine/Graphics/Drawing/FlatBatch.h"
#include "Engine/Graphics/Drawing/GroundShade.h"
#include "Engine/Graphics/Drawing/Shaders.h"
#include "Engine/Graphics/Drawing/ShadowMap.h"
#include "Engine/Graphics/Drawing/SolidPainter.h"
#include "Engine/Graphics/Gl/Surface.h"

namespace Engine {

/// The passes of a picture, in their order.
class SnapshotPainter {
public:
    /// Draws the snapshot and, over it, the screen layer.
    Gl::Tally Paint(const Snapshot& snapshot, const DrawList& screenLayer);
    /// Where the last picture is. There has to be one.
    const Gl::Surface& LastPicture() const { return _surface.value(); }

private:
    void AimShadows(const Snapshot& snapshot);
    void SetUniforms(const Snapshot& snapshot);
    void PaintShadows();
    void PaintWorld(const Snapshot& snapshot);
    void PaintShowingThrough(const Gl::Program& solidShader);
    void PaintCards(const Snapshot& snapshot, bool lying);
    void PaintScreenLayer(const DrawList& list);

    Shaders _shaders;
    Gl::Buffer _uniforms;
    std::optional<Gl::Surface> _surface;
    std::optional<GroundShade> _groundShade;
    ShadowMap _shadowMap;
    ContactMap _contactMap;
    SolidPainter _solids;
    Atlas _atlas;
    FlatBatch _flats{_atlas};
    Gl::Tally _tally;
};

} // namespace Engine
