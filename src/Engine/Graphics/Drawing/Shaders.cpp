/*
 * Holds the shaders as pieces of text and joins them into programs. The order matters, as a piece
 * can use only what stands before it: options, then the Frame block, then Posed or Sunshine, then
 * a main function. The options LAMPS, GROUND and WORLD switch parts of one source on. Some
 * programs feed others: contact draws the plan that blur softens, groundShade combines that with
 * the shadow map, and the ground programs read the result.
 */
#include "Engine/Graphics/Drawing/Shaders.h"

// Light is worked out on the colours as a screen shows them, and at the vertices. That keeps the palette true
// and the shade saturated, and leaves a fragment little to do but look up its shadow.

namespace Engine {

namespace {

// The std140 layout fixes every offset, so whatever fills the block must follow the same order and
// sizes. Two matrices and seven vectors take 240 bytes, the lamps 128 more, and lampCount sits at
// byte 368.
constexpr const char* Frame = R"(
layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 viewpoint;
    vec4 toSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 shadowTexel;
    vec4 contactArea;
    vec4 screenPixels;
    vec4 lampPlaces[4];
    vec4 lampLights[4];
    highp int lampCount;
};
)";

// Each attribute is a row of the pose, so one dot product gives one coordinate; InstancedMesh
// transposes its poses for this. A w of 1 moves a point, and a w of 0 only turns a direction.
constexpr const char* Pose = R"(
layout(location = 0) in vec3 position;
layout(location = 4) in vec4 poseRow0;
layout(location = 5) in vec4 poseRow1;
layout(location = 6) in vec4 poseRow2;

vec3 Posed(vec4 v) { return vec3(dot(poseRow0, v), dot(poseRow1, v), dot(poseRow2, v)); }
)";

// The matrix leads to 0..1, as look-ups want it, and drawing needs -1..1. Nothing divides by w, so
// the projection has to be a parallel one.
constexpr const char* ShadowVertex = R"(
void main() {
    vec3 place = (worldToShadow * vec4(Posed(vec4(position, 1)), 1)).xyz;
    gl_Position = vec4(place * 2.0 - 1.0, 1);
}
)";

// With the corner at -22 and a side of 44, an x of 0 lands at 0, the middle of the map. Depth is
// the same for all, and the blending that ContactMap sets up keeps the highest value in a texel.
// Height counts from 0.22 and is full at 0.4; 0.31 gives a half.
constexpr const char* ContactVertex = R"(
out float height;

void main() {
    vec3 p = Posed(vec4(position, 1));
    height = p.y;
    gl_Position = vec4((p.xz - contactArea.xy) * contactArea.z * 2.0 - 1.0, 0, 1);
}
)";

// Kerbs and floors count as ground.
constexpr const char* ContactFragment = R"(
in float height;
out vec4 result;

void main() { result = vec4(smoothstep(0.22, 0.4, height)); }
)";

// Needs no vertex buffer: the numbers 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), a single
// triangle that covers the whole target.
constexpr const char* BlurVertex = R"(
out vec2 texel;

void main() {
    texel = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(texel * 2.0 - 1.0, 0, 1);
}
)";

// The weights 0.36, 0.28 and 0.36 add up to 1, so what is fully covered stays 1. The blotches are
// computed from the place in the world, so they stay put when the map moves. They average about
// 0.5, which leaves 0.07 on open ground; the ground shader subtracts just that.
constexpr const char* BlurFragment = R"(
uniform sampler2D plan;
in vec2 texel;
out vec4 result;

float Tap(float x, float y) { return texture(plan, texel + vec2(x, y) * 1.45 * contactArea.w).r; }
float Row(float y) { return 0.36 * (Tap(-1.0, y) + Tap(1.0, y)) + 0.28 * Tap(0.0, y); }

// Faint, broad blotches keep wide lawns and asphalt from looking like flat paint.
float Blotches(vec2 p) {
    p += 1.3 * sin(p.yx * vec2(0.53, 0.71));
    return 0.5 + 0.3 * sin(p.x * 0.83) * sin(p.y * 0.67) + 0.2 * sin(p.x * 1.9 + p.y) * sin(p.y * 1.7 - p.x * 0.6);
}

void main() {
    float covered = 0.36 * (Row(-1.0) + Row(1.0)) + 0.28 * Row(0.0);
    result = vec4(mix(0.14 * Blotches(contactArea.xy + texel / contactArea.z), 1.0, covered));
}
)";

// 1 is full sun, 0 full shade. The four offsets add up to zero, so the blur does not shift the
// shadow's edge.
constexpr const char* Sunshine = R"(
uniform highp sampler2DShadow shadowMap;
in vec3 shadowPlace;

float Tap(float x, float y) { return texture(shadowMap, shadowPlace + vec3(vec2(x, y) * shadowTexel.xy, 0)); }

// Four filtered taps on a turned square blur an edge over about four texels.
float Sunshine() { return 0.25 * (Tap(-1.1, -0.45) + Tap(0.45, -1.1) + Tap(1.1, 0.45) + Tap(-0.45, 1.1)); }
)";

// The same lift as in the solid shader, for a normal that points straight up: the lower the sun,
// the larger it is.
constexpr const char* GroundShadeVertex = R"(
out vec3 shadowPlace;
out vec2 contactPlace;

void main() {
    vec3 p = Posed(vec4(position, 1));
    shadowPlace = (worldToShadow * vec4(p + vec3(0, shadowTexel.z * (1.9 - 1.1 * toSun.y), 0), 1)).xyz;
    contactPlace = (p.xz - contactArea.xy) * contactArea.z;
    gl_Position = worldToClip * vec4(p, 1);
}
)";

// Red is sun and green is contact; the ground shader reads them in that order.
constexpr const char* GroundShadeFragment = R"(
uniform sampler2D contactMap;
in vec2 contactPlace;
out vec4 result;

void main() { result = vec4(Sunshine(), texture(contactMap, contactPlace).r, 0, 0); }
)";

// Sky and sun leave in separate outputs, since only the fragment knows its shadow and may dim the
// sun's part alone. Diffuse light is divided by the sun's height, so that level ground gets full
// light until toSun.y drops below 0.5. Glow fades both parts towards the plain colour. With
// viewpoint.w at 0 the direction to the eye is the same everywhere, as a parallel view needs.
constexpr const char* SolidVertex = R"(
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec2 finish;
layout(location = 7) in vec4 tint;
out vec4 shaded;
out vec3 sunlit;
out vec3 shadowPlace;
#ifdef LAMPS
out vec3 place;
out vec3 facing;
out vec3 paint;
#endif

void main() {
    vec3 p = Posed(vec4(position, 1));
    vec3 n = normalize(Posed(vec4(normal, 0)));
    vec4 own = color * tint;
    vec3 toEye = normalize(viewpoint.xyz - p * viewpoint.w);
    float glow = finish.x;
    float gloss = finish.y;

    // The cool sky lights what faces up, and the warm ground what faces sideways and down. Less of either
    // gets to the foot of a wall.
    vec3 bounce = vec3(0.82, 0.78, 0.66) * (skyLight.g / 0.71);
    float sideways = 1.0 - max(n.y, 0.0);
    vec3 ambient = mix(bounce, skyLight.rgb, n.y * 0.4 + 0.6);
    ambient *= 1.0 + sideways * (0.13 * clamp(p.y, 0.0, 1.0) - 0.09) + 0.12 * min(n.y, 0.0);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0) * sideways * gloss * 0.25;

    float towardsSun = max(dot(n, toSun.xyz), 0.0);
    float diffuse = min(towardsSun / max(toSun.y, 0.5), 1.15);
    diffuse = mix(diffuse, min(diffuse * (2.0 - diffuse), 1.0), 0.5);
    float glint = pow(max(dot(n, normalize(toSun.xyz + toEye)), 0.0), 14.0) * gloss * min(sideways * 8.0, 1.0);

    shaded = vec4(mix(own.rgb * ambient + skyLight.rgb * rim, own.rgb, glow), own.a);
    sunlit = (own.rgb * diffuse + glint * 1.2) * sunLight.rgb * (1.0 - glow);
    // Looking the shadow up a little off the surface keeps it from shading itself.
    float lift = shadowTexel.z * (1.9 - 1.1 * towardsSun);
    shadowPlace = (worldToShadow * vec4(p + n * lift, 1)).xyz;
    gl_Position = worldToClip * vec4(p, 1);
#ifdef LAMPS
    place = p;
    facing = n;
    paint = own.rgb;
#endif
}
)";

constexpr const char* SolidFragment = R"(
uniform sampler2D groundShade;
in vec4 shaded;
in vec3 sunlit;
out vec4 result;
#ifdef LAMPS
in vec3 place;
in vec3 facing;
in vec3 paint;
#endif

void main() {
#ifdef GROUND
    vec2 shade = texture(groundShade, gl_FragCoord.xy * screenPixels.zw).rg;
    // Open ground holds the blotches, which on average are to change nothing.
    vec3 lit = (shaded.rgb + sunlit * shade.r) * (1.0 - vec3(0.45, 0.42, 0.32) * (shade.g - 0.07));
#else
    // Things are too small and uneven to show the difference between two taps and four.
    vec3 lit = shaded.rgb + sunlit * 0.5 * (Tap(-0.5, -0.5) + Tap(0.5, 0.5));
#endif
#ifdef LAMPS
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = (lampPlaces[i].xyz - place) * lampPlaces[i].w;
        float squared = dot(toLamp, toLamp) + 1e-6;
        float left = max(1.0 - squared, 0.0);
        float towards = max(dot(facing, toLamp) * inversesqrt(squared), 0.0);
        lit += (paint * 0.5 + 0.3) * lampLights[i].rgb * (left * left * towards);
    }
#endif
    result = vec4(min(lit, 1.0) * shaded.a, shaded.a);
}
)";

// A flat tint of the thing's own colours, lighter towards its edges, so that its shape reads on anything.
constexpr const char* SilhouetteVertex = R"(
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 normal;
layout(location = 7) in vec4 tint;
out vec3 paint;

const vec3 Tint = vec3(0.09, 0.13, 0.4);
const vec3 Edge = vec3(0.55, 0.82, 1.0);

void main() {
    vec3 p = Posed(vec4(position, 1));
    vec3 n = normalize(Posed(vec4(normal, 0)));
    vec3 toEye = normalize(viewpoint.xyz - p * viewpoint.w);
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    paint = mix(mix((color * tint).rgb, Tint, 0.85), Edge, edge * edge);
    gl_Position = worldToClip * vec4(p, 1);
}
)";

// Opaque, whatever alpha the thing itself has.
constexpr const char* SilhouetteFragment = R"(
in vec3 paint;
out vec4 result;

void main() { result = vec4(paint, 1); }
)";

// With WORLD, positions are in the world and take shadow. Without it they are pixels counted from
// the lower left: 960 on a screen 1920 wide gives 0, the middle. Location 2 holds the uv here,
// where solids have their normal.
constexpr const char* FlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
out vec4 tint;
out vec2 texel;
#ifdef WORLD
layout(location = 3) in float takesShadow;
out vec3 shadowPlace;
out float shadowShare;
#endif

void main() {
    tint = color;
    texel = uv;
#ifdef WORLD
    shadowShare = takesShadow;
    shadowPlace = (worldToShadow * vec4(position + vec3(0, shadowTexel.z, 0), 1)).xyz;
    gl_Position = worldToClip * vec4(position, 1);
#else
    gl_Position = vec4(position.xy / screenPixels.xy * 2.0 - 1.0, 0, 1);
#endif
}
)";

// Full shade tints towards the sky's light instead of black, by as much as shadowShare allows.
// Alpha stays as it is, so a shaded card covers no less.
constexpr const char* FlatFragment = R"(
uniform sampler2D bitmap;
in vec4 tint;
in vec2 texel;
out vec4 result;
#ifdef WORLD
in float shadowShare;
#endif

void main() {
    result = texture(bitmap, texel) * tint;
#ifdef WORLD
    result.rgb *= mix(vec3(1), skyLight.rgb, shadowShare * (1.0 - Sunshine()));
#endif
}
)";

constexpr const char* PlainFragment = R"(
in vec4 tint;
out vec4 result;

void main() { result = tint; }
)";

// Both stages get the options, because the outputs of one must match the inputs of the other.
Gl::Program SolidProgram(const std::string& options) {
    return {options + Frame + Pose + SolidVertex, options + Frame + Sunshine + SolidFragment};
}

// An option needs no line break of its own, as Frame begins with one.
std::string Head(const char* option = "") {
    return std::string(option) + Frame;
}

} // namespace

// Sunshine is joined in wherever a fragment looks up the shadow map; screen does without it, since
// its source leaves that part out when WORLD is not defined.
Shaders::Shaders()
    : shadow(Head() + Pose + ShadowVertex, "void main() {}"),
      contact(Head() + Pose + ContactVertex, ContactFragment), solid(SolidProgram("")),
      solidWithLamps(SolidProgram("#define LAMPS")),
      silhouette(Head() + Pose + SilhouetteVertex, Head() + SilhouetteFragment),
      groundShade(Head() + Pose + GroundShadeVertex, Head() + Sunshine + GroundShadeFragment),
      ground(SolidProgram("#define GROUND")), groundWithLamps(SolidProgram("#define GROUND\n#define LAMPS")),
      card(Head("#define WORLD") + FlatVertex, Head("#define WORLD") + Sunshine + FlatFragment),
      screen(Head() + FlatVertex, FlatFragment), plain(Head() + FlatVertex, PlainFragment),
      blur(BlurVertex, Head() + BlurFragment) {}

} // namespace Engine
