/*
 * Renders small scenes into an offscreen picture and judges them by the colour of single pixels
 * and by the counts each draw returns. The fixture looks straight down on a lawn, so a test lays
 * coloured tiles at world positions, calls Draw, and asks Seen for the colour at a point of the
 * ground. Draw has to come before any reading, since the pixels come from the last picture it
 * copied. Several tests draw once and then 35 times more, to cover both a scene that has just
 * changed and one that has stood still.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Daylight.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/OffscreenContext.h"
#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/TubeRenderer.h"
#include "Engine/Graphics/WorldText.h"
#include "Engine/Scene/Marks.h"
#include "Support/EngineTest.h"

namespace {

constexpr Color Grass = Color::Hex(0x7cc95a);

MATCHER_P(Looks, color, "") {
    *result_listener << fmt::format("it is ({}, {}, {})", arg.r, arg.g, arg.b);
    // The tolerance is a distance across all three channels together, with full brightness at 1.
    return Distance(arg, Vec3(color.r, color.g, color.b)) < 0.05f;
}

/// A white square of side 1 that faces up.
MeshPtr Tile() {
    // The corners are halved to give side 1, and the two triangles share the diagonal from corner
    // 0 to corner 2.
    std::vector<Vertex> corners;
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        corners.push_back({corner / 2.f, Axis::Up});
    return std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

/// A lawn seen from straight above, 10 units across and 20 along.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // The new screen size takes effect with the restart, so the scene is built after it. With
        // 20 units over 240 pixels, a unit is 12 pixels.
        launch.screenWidth = 120;
        launch.screenHeight = 240;
        Restart();
        camera = Spawn({0, 20, 0}).SetEuler({90, 0, 0}).Add<Camera>();
        camera->lens = {.orthographic = true, .orthographicSize = 10};
        Lay({0, 0, 0}, Grass).GetObject().SetLocalScale(100);
    }

    MeshRenderer& Lay(Vec3 position, Color color) {
        return Spawn(position).Add<MeshRenderer>(tile, Material{.color = color});
    }

    // The stats are those of the last picture, and only that one is read back.
    DrawStats Draw(int pictures = 1) {
        DrawStats stats;
        for (int i = 0; i < pictures; ++i)
            stats = renderer.DrawScreen();
        picture = renderer.Read();
        return stats;
    }

    Vec3 PixelAt(int x, int yFromTop) const {
        // Rows run from the top with four bytes a pixel. A point outside the picture makes at()
        // throw instead of reading a stray pixel.
        const std::uint8_t* pixel = &picture.pixels.at(std::size_t(yFromTop * picture.width + x) * 4);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
    }

    Vec3 Seen(float x, float z) const {
        const Vec3 point = camera->WorldToScreen({x, 0, z});
        // Screen points count up from the bottom and picture rows down from the top, so y is
        // flipped. The point must be in view: x within 5 and z within 10 of the centre.
        return PixelAt(int(point.x), picture.height - 1 - int(point.y));
    }

    // Members are constructed in this order and destroyed in reverse, so the graphics context
    // exists for the whole life of the renderer.
    OffscreenContext context;
    Renderer renderer;
    MeshPtr tile = Tile();
    Ref<Camera> camera;
    Bitmap picture;
};

TEST_F(RendererTest, TheSunShowsTrueColorsAndAThingOutOfViewStillThrowsACoolShadow) {
    Spawn().Add<Daylight>().sun.direction = {1, -1, 0};
    // The view ends at x = -5, so this tile is out of sight. Light falling at 45 degrees carries
    // its shadow 5 units along x on the way down 5, to (-2, 4).
    Lay({-7, 5, 4}, Colors::Red);
    Lay({2, 1, -4}, Colors::Red).GetObject().SetLocalScale(2).SetEuler({20, 0, 0});
    Draw();
    EXPECT_THAT(Seen(0, 0), Looks(Grass));
    // Dividing by the sunlit lawn takes the grass colour out and leaves the light alone. The shade
    // is darker, but less so in blue.
    const Vec3 shade = Seen(-2, 4) / Seen(0, 0);
    EXPECT_LT(shade.r, 0.75f);
    EXPECT_GT(shade.b, shade.r + 0.1f);
    // Steps across the tilted tile, where a shadow test that is too strict would show up as dark
    // stripes.
    for (float z = -4.6f; z < -3.4f; z += 0.1f)
        EXPECT_GT(Seen(2, z).r, 0.95f) << "a slope shades itself at " << z;
}

TEST_F(RendererTest, WhatWasMergedStillFollowsEveryChange) {
    MeshRenderer& mat = Lay({0, 0.01f, 0}, Colors::Red);
    SceneObject& object = mat.GetObject();
    const auto expect = [&](const char* step, float x, Color color) {
        // The first picture shows the change at once; the next 35 give the tile time to be merged
        // again before the following step.
        for (const int pictures : {1, 35}) {
            Draw(pictures);
            EXPECT_THAT(Seen(x, 0), Looks(color)) << step;
            EXPECT_THAT(Seen(x + 1, 0), Looks(Grass)) << step;
        }
    };
    expect("placed", 0, Colors::Red);
    // A negative scale reverses the winding of the triangles, and the tile must not vanish for it.
    object.SetPosition({-1, 0.01f, 0}).SetLocalScale({-1, 1, 1});
    expect("moved and mirrored", -1, Colors::Red);
    // A height of zero makes the object's matrix singular, which must spoil neither its place nor
    // its lighting.
    object.SetLocalScale({1, 0, 1});
    mat.color = Colors::Blue;
    expect("flattened and recoloured", -1, Colors::Blue);
    mat.color = Colors::Blue.WithAlpha(0.5f);
    expect("see-through", -1, Grass.Mixed(Colors::Blue, 0.5f));
    object.SetActive(false);
    expect("switched off", -1, Grass);
}

TEST_F(RendererTest, WhatShowsThroughIsASilhouetteWhereOthersHideItAndNeverHidesItself) {
    MeshRenderer& body = Lay({0, 0.5f, 0}, Colors::Red);
    body.GetObject().SetLocalScale(4);
    // Lies above the body, so it hides part of it. Since both show through, the body must not
    // paint its silhouette over it.
    MeshRenderer& held = Lay({1, 0.8f, 0}, Colors::Blue);
    // The one tile that never shows through: it covers the body at x = -1, where the silhouette is
    // expected.
    Lay({-1, 1, 0}, Colors::Yellow);
    for (const bool showsThrough : {false, true}) {
        body.showsThrough = held.showsThrough = showsThrough;
        for (const int pictures : {1, 35}) {
            Draw(pictures);
            EXPECT_THAT(Seen(0, 0), Looks(Colors::Red)) << showsThrough;
            EXPECT_THAT(Seen(1, 0), Looks(Colors::Blue)) << showsThrough;
            const Vec3 hidden = Seen(-1, 0);
            if (!showsThrough) {
                EXPECT_THAT(hidden, Looks(Colors::Yellow));
                continue;
            }
            EXPECT_GT(hidden.b, hidden.r + 0.05f) << "a cool tint";
            EXPECT_GT(hidden.r, hidden.g + 0.05f) << "that keeps something of the thing's own colour";
            EXPECT_LT(hidden.r + hidden.g + hidden.b, 1.2f) << "dark, to stand out against what hides it";
        }
    }
}

TEST_F(RendererTest, ManyThingsShareDrawCallsAndWhatIsOutOfViewCostsNothing) {
    const DrawStats empty = Draw();
    std::vector<MeshRenderer*> notes;
    // Ten rows from z = -9 to 9, with 20 tiles in each. A row has a single colour because i and i
    // % 10 are both odd or both even.
    for (int i = 0; i < 200; ++i)
        notes.push_back(&Lay({50, 0.01f, float(i % 10 * 2 - 9)}, i % 2 ? Colors::Red : Colors::Blue));
    EXPECT_EQ(Draw().triangles, empty.triangles);

    for (MeshRenderer* note : notes)
        note->GetObject().SetPosition(note->Position() - Vec3(48, 0, 0));
    for (const int pictures : {1, 35}) {
        // 200 tiles in two colours may add no more than two draw calls, whether they have just
        // moved or have long stood still.
        EXPECT_LE(Draw(pictures).drawCalls, empty.drawCalls + 2);
        EXPECT_THAT(Seen(2, -9), Looks(Colors::Blue));
        EXPECT_THAT(Seen(2, 9), Looks(Colors::Red));
    }
}

TEST_F(RendererTest, FlatSpritesStackByOrderAndOutlastAFullAtlas) {
    const auto lay = [&](Vec3 position, const char* emoji) -> SpriteRenderer& {
        SceneObject& object = Spawn(position).SetEuler({90, 0, 0}).SetLocalScale({2, 2, 0});
        return object.Add<SpriteRenderer>(Picture::FromEmoji(emoji));
    };
    // Both sprites are 2 wide and lie at the same height, overlapping from x = 0 to 1. The red one
    // was added first, so only its order can put it on top.
    lay({0, 0, 0}, "🟥").order = 1;
    lay({1, 0, 0}, "🟦");
    Draw();
    EXPECT_GT(Seen(0.5f, 0).r, 0.8f);
    EXPECT_GT(Seen(1.5f, 0).b, 0.7f);

    const Vec3 before = Seen(0.5f, 0);
    WorldText& counter = Spawn({0, 0, 7}).SetEuler({90, 0, 0}).Add<WorldText>("", 9.f);
    // 150 different texts, drawn one after another, put pressure on the atlas. The sprite must
    // keep exactly the same colour throughout, even if its picture has to be placed anew.
    for (int count = 100000; count < 100150; ++count) {
        counter.text = std::to_string(count);
        Draw();
        ASSERT_EQ(Seen(0.5f, 0), before) << count;
    }
}

TEST_F(RendererTest, AWorldTextThatDoesNotFitIsReportedWhileItIsInView) {
    WorldText& price = Spawn().SetEuler({90, 0, 0}).Add<WorldText>("1.5K", 2.f);
    price.box = {4, 3};
    EXPECT_THAT(Draw().badLabels, testing::IsEmpty());
    price.text = "123456789012345K";
    EXPECT_THAT(Draw().badLabels, testing::SizeIs(1));
    // The text is still too long, but out of view it is no longer reported.
    price.GetObject().SetPosition({30, 0, 0});
    EXPECT_THAT(Draw().badLabels, testing::IsEmpty());
}

TEST_F(RendererTest, HosesLampsAndSparksShowWithoutUsingTheGamesChance) {
    TubeRenderer& hose = Spawn().Add<TubeRenderer>();
    hose.material = {.color = Colors::Red, .glow = 1};
    float z = 8;
    // The trace reads z by reference, so changing z later moves the hose without touching the
    // component.
    hose.trace = [&] {
        return std::vector<TubePoint>{{{-3, 0, z}, 0.4f}, {{0, 0, z}, 0.4f}, {{3, 0, z}, 0.4f}};
    };
    Light& lamp = Spawn({0, 1, 0}).Add<Light>();
    ParticleEmitter& sparks = Spawn({0, 1, -8}).Add<ParticleEmitter>();
    sparks.startSize = 1;
    sparks.Play();
    Random::Seed(5);
    const float chance = Random::Range(0.f, 1.f);
    // Seeding again with the same number means the next draw equals the one kept above, unless the
    // rendering in between takes a number.
    Random::Seed(5);

    Draw();
    EXPECT_THAT(Seen(1, 8), Looks(Colors::Red));
    EXPECT_GT(Seen(0, 0).r, Grass.r + 0.2f);
    EXPECT_THAT(Seen(0, -8), Looks(sparks.startColor));
    EXPECT_EQ(Random::Range(0.f, 1.f), chance);

    z = 5;
    lamp.SetEnabled(false);
    // Waits just past the life of a spark, so the burst must be over and the lawn bare again.
    Wait(sparks.lifetime + 0.1);
    Draw();
    EXPECT_THAT(Seen(1, 5), Looks(Colors::Red));
    for (const float gone : {8.f, 0.f, -8.f})
        EXPECT_THAT(Seen(0, gone), Looks(Grass)) << gone;
}

TEST_F(RendererTest, TheOverviewFramesTheMarksWithZPointingUp) {
    struct Marked : Component {
        void DrawMarks(Marks& marks) const override {
            marks.Sphere({0, 0, 40}, 4, Colors::Red);
            marks.Sphere({0, 0, -40}, 4, Colors::Blue);
        }
    };
    Spawn().Add<Marked>();
    renderer.DrawOverview();
    picture = renderer.Read();
    // The marks reach from z = -44 to 44. A fourteenth of those 88 units is about 6 below the top,
    // inside the red sphere, which is 8 across.
    EXPECT_THAT(PixelAt(picture.width / 2, picture.height / 14), Looks(Colors::Red));
    EXPECT_THAT(PixelAt(picture.width / 2, picture.height / 2), Looks(Grass));
    EXPECT_THAT(PixelAt(picture.width / 2, picture.height * 13 / 14), Looks(Colors::Blue));
}

} // namespace
