#include "Engine/Graphics/Drawing/SnapshotPainter.h"

#include "Engine/Graphics/Drawing/Sky.h"

namespace Engine {

namespace {

/// Less than on the ground itself, so that a price in the shade stays easy to read.
constexpr float GroundCardShadowShare = 0.7f;

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

bool IsLying(const Card& card) {
    return std::abs(card.right.y) + std::abs(card.up.y) < 0.01f * (Length(card.right) + Length(card.up));
}

/// Points around the part of the view that shadows can fall on: from the ground up to a low roof.
std::vector<Vec3> ShadedSpace(const View& view, float distance) {
    constexpr float Ceiling = 4;
    std::vector<Vec3> points;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 from = view.ToWorld({corner * view.Pixels(), view.GetLens().nearClip});
        const Vec3 to = view.ToWorld({corner * view.Pixels(), std::min(distance, view.GetLens().farClip)});
        // An edge that rises never meets the ground, and the ground below it is seen to the end.
        if (to.y >= from.y)
            points.insert(points.end(), {from, Flat(to)});
        else
            for (const float height : {0.f, Ceiling})
                points.push_back(Lerp(from, to, Clamp01((from.y - height) / (from.y - to.y))));
    }
    return points;
}

/// The lamps nearest to the eye win when there are too many.
void SetLamps(FrameUniforms& uniforms, std::vector<Lamp> lamps, Vec3 eye) {
    std::ranges::stable_sort(lamps, {}, [&](const Lamp& lamp) { return Distance(lamp.position, eye); });
    uniforms.lampCount = std::min(int(lamps.size()), FrameUniforms::MaxLamps);
    for (int i = 0; i < uniforms.lampCount; ++i) {
        uniforms.lampPlaces[i] = {lamps[i].position, 1 / lamps[i].range};
        uniforms.lampLights[i] = {lamps[i].light, 0};
    }
}

} // namespace

Gl::Tally SnapshotPainter::Paint(const Snapshot& snapshot, const DrawList& screenLayer) {
    const glm::ivec2 size(snapshot.view.Pixels());
    if (!_surface || _surface->Size() != size) {
        _surface.emplace(size);
        _groundShade.emplace(size);
    }
    _tally = {};
    _atlas.BeginPicture();
    _solids.Prepare(snapshot);
    AimShadows(snapshot);
    SetUniforms(snapshot);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);

    PaintShadows();
    _surface->BeginWorld(snapshot.background ? Channels(*snapshot.background) : Haze);
    if (!snapshot.background)
        PaintScreenLayer(PaintSky(snapshot.view));
    PaintWorld(snapshot);
    _surface->EndWorld();
    PaintScreenLayer(screenLayer);
    return _tally;
}

void SnapshotPainter::AimShadows(const Snapshot& snapshot) {
    const std::vector<Vec3> shaded = ShadedSpace(snapshot.view, snapshot.sun.shadowDistance);
    // In quarter turns, so that the map's texels stay where they are while the camera looks around.
    const float heading =
        std::round(YawOf(cross(snapshot.view.Rotation() * Axis::Right, Axis::Up)) / 90) * 90;
    _shadowMap.Aim(shaded, FromYaw(heading) * Axis::Forward, snapshot.sun.direction);
    Bounds ground;
    for (const Vec3& point : shaded)
        ground.Add(point);
    _contactMap.Aim(ground);
}

void SnapshotPainter::SetUniforms(const Snapshot& snapshot) {
    FrameUniforms uniforms{.worldToClip = snapshot.view.WorldToClip(),
                           .worldToShadow = _shadowMap.WorldToMap(),
                           .viewpoint = snapshot.view.Viewpoint(),
                           .toSun = {-snapshot.sun.direction, 0},
                           .sunLight = {Channels(snapshot.sun.light), 0},
                           .skyLight = {Channels(snapshot.sun.skyLight), 0},
                           .shadowTexel = _shadowMap.Texel(),
                           .contactArea = _contactMap.Area(),
                           .screenPixels = {snapshot.view.Pixels(), 1.f / snapshot.view.Pixels()}};
    SetLamps(uniforms, snapshot.lamps, snapshot.view.Eye());
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _uniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void SnapshotPainter::PaintShadows() {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _shadowMap.Begin();
    _shaders.shadow.Use();
    _solids.Draw(Pass::Shadow, _tally);
    _shadowMap.End();

    _contactMap.Begin();
    _shaders.contact.Use();
    _solids.Draw(Pass::Contact, _tally);
    _contactMap.End(_shaders, _tally);

    _groundShade->Begin();
    _shaders.groundShade.Use();
    _solids.Draw(Pass::Ground, _tally);
    _groundShade->End();
}

void SnapshotPainter::PaintWorld(const Snapshot& snapshot) {
    const Gl::Program& solidShader = snapshot.lamps.empty() ? _shaders.solid : _shaders.solidWithLamps;
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    solidShader.Use();
    _solids.Draw(Pass::Opaque, _tally);
    (snapshot.lamps.empty() ? _shaders.ground : _shaders.groundWithLamps).Use();
    _solids.Draw(Pass::Ground, _tally);
    PaintShowingThrough(solidShader);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    PaintCards(snapshot, true);
    solidShader.Use();
    _solids.Draw(Pass::SeeThrough, _tally);
    PaintCards(snapshot, false);
}

/// First the silhouettes, where the world stands in front: the depths of the things themselves are not there
/// yet, so that they do not hide their own parts. Then the things, where nothing does.
void SnapshotPainter::PaintShowingThrough(const Gl::Program& solidShader) {
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    _shaders.silhouette.Use();
    _solids.Draw(Pass::ShowsThrough, _tally);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    solidShader.Use();
    _solids.Draw(Pass::ShowsThrough, _tally);
}

/// Within one order, lying cards are drawn from the lowest up and the others from the farthest on.
void SnapshotPainter::PaintCards(const Snapshot& snapshot, bool lying) {
    std::vector<const Card*> cards;
    for (const Card& card : snapshot.cards)
        if (IsLying(card) == lying)
            cards.push_back(&card);
    const Vec3 towardsTop = lying ? Axis::Up : -snapshot.view.Forward();
    std::ranges::stable_sort(cards, {}, [&](const Card* card) {
        // Rounded, so that cards in one plane keep their order whatever the rounding errors.
        return std::pair(card->order, std::round(dot(card->center, towardsTop) * 500));
    });
    for (const Card* card : cards)
        _flats.Add(*card, lying ? GroundCardShadowShare : 0);

    // A card that lies right on a surface wins against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    _flats.Flush(_shaders.card, _shaders.card, _tally);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SnapshotPainter::PaintScreenLayer(const DrawList& list) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    _flats.Add(list);
    _flats.Flush(_shaders.screen, _shaders.plain, _tally);
}

} // namespace Engine
