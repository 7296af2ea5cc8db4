/*
 * These GLSL sources pair up as the steps of one frame. The caster pair writes heights into the
 * shadow map and the blur pair softens it. SurfaceVertex then feeds either GlossyFragment or
 * PaintedFragment, which look the map up through Shade, and the outline and speck pairs draw
 * without shadows. Prelude must stand before each stage that calls ShadowPlace or Shade. The out
 * names of a vertex stage must match the in names of its fragment stage. Colours leave with
 * premultiplied alpha.
 */
#pragma once

/// The look of the 3D world, in GLSL.
namespace Engine::WorldShaders {

/// The shadow map holds, for each spot of the ground, the height of the highest thing between it and the light.
/// It is blurred, so one look-up gives a soft shadow and darkens the crevices of a pile as well.
inline constexpr const char* Prelude = R"(
const vec2 shadowSlant = vec2(0.20, -0.30);
const float shadowCeiling = 7.0;
uniform vec4 shadowArea;
vec3 ShadowPlace(vec3 world) {
    return vec3((world.xz + shadowSlant * world.y - shadowArea.xy) * shadowArea.zw, world.y);
}
float Shade(sampler2D map, vec3 place, float clearance, float depth) {
    float cover = texture(map, place.xy).r * shadowCeiling - place.z;
    float nearness = min(1.2 - 0.125 * cover, 1.0);
    return place.z < -0.5 ? 0.0 : clamp((cover - clearance) / depth, 0.0, 1.0) * nearness;
}
)";

inline constexpr const char* CasterVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toWorld;
out float height;
void main() {
    vec3 place = ShadowPlace((toWorld * vec4(position, 1.0)).xyz);
    height = place.z / shadowCeiling;
    gl_Position = vec4(place.xy * 2.0 - 1.0, 0.0, 1.0);
})";

// The height fills all four channels, but the blur and Shade read only red.
inline constexpr const char* CasterFragment = R"(
in float height;
out vec4 pixel;
void main() { pixel = vec4(height); })";

// Needs no vertex buffer. Vertices 0, 1 and 2 get uv (0,0), (2,0) and (0,2), which become the
// corners (-1,-1), (3,-1) and (-1,3). That one triangle covers the whole target, and uv runs from
// 0 to 1 over the visible part.
inline constexpr const char* BlurVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

inline constexpr const char* BlurFragment = R"(
uniform sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out vec4 pixel;
void main() {
    float sides = texture(picture, uv - stride).r + texture(picture, uv + stride).r;
    pixel = vec4(0.3 * texture(picture, uv).r + 0.35 * sides);
})";

// toClip applies to the raw position, so it must already contain the model's own transform;
// toWorld serves only the shadow look-up. A pushBack of 1 sets the depth to 0.9999 of w, just
// before the far plane, while the place on screen stays the same. With z = 4 and w = 10 the depth
// is 0.4 at pushBack 0 and 0.9999 at 1.
inline constexpr const char* SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texturePlace;
uniform mat4 toWorld;
uniform mat4 toClip;
uniform mat3 normalToView;
uniform float pushBack;
out vec3 facing;
out vec2 uv;
out vec3 shadowPlace;
void main() {
    facing = normalize(normalToView * normal);
    uv = texturePlace;
    shadowPlace = ShadowPlace((toWorld * vec4(position, 1.0)).xyz);
    gl_Position = toClip * vec4(position, 1.0);
    gl_Position.z = mix(gl_Position.z, gl_Position.w * 0.9999, pushBack);
})";

/// The lights travel with the camera, which looks along +z. A square stands in for the sRGB curve.
inline constexpr const char* GlossyFragment = R"(
uniform sampler2D picture;
uniform sampler2D shadows;
uniform vec4 tint;
uniform float lifted;
in vec3 facing;
in vec2 uv;
in vec3 shadowPlace;
out vec4 pixel;
const vec3 toKey = normalize(vec3(-0.42, 0.58, -0.72));
const vec3 halfway = normalize(toKey + vec3(0.0, 0.0, -1.0));
const vec3 keyLight = vec3(0.80, 0.75, 0.66);
const vec3 skyLight = vec3(0.46, 0.48, 0.54);
const vec3 groundLight = vec3(0.25, 0.21, 0.22);
const vec3 rimLight = vec3(0.10, 0.14, 0.22);
void main() {
    vec3 n = normalize(facing);
    vec3 paint = texture(picture, uv).rgb * tint.rgb;
    float shade = Shade(shadows, shadowPlace, 0.03, 0.55) * (1.0 - lifted);
    float lit = 1.0 - 0.8 * shade;

    float wrapped = max(dot(n, toKey) * 0.8 + 0.2, 0.0);
    vec3 ambient = mix(groundLight, skyLight, 0.45 + 0.25 * n.y - 0.35 * n.z) * (1.0 - 0.4 * shade);

    float broad = max(dot(n, halfway), 0.0);
    for (int i = 0; i < 4; ++i) broad *= broad;
    float tight = broad * broad;
    tight *= tight * tight;
    float edge = min(1.0 + n.z, 1.0);
    vec3 sheen = vec3(0.6 * tight + 0.035 * broad) + rimLight * edge * edge * edge;

    pixel = vec4(sqrt(paint * paint * (ambient + keyLight * wrapped * lit) + sheen * lit * lit), 1.0);
})";

// Takes only shadow, no lights. With a blurred cover 0.45 above the surface, Shade gives 0.45 /
// 0.9 = 0.5, light is 0.5 and its square 0.25, so red is scaled by 0.56 + 0.44 * 0.25 = 0.67.
// Cover more than 1.6 above the surface shades less and less, and places below y = -0.5 get no
// shadow.
inline constexpr const char* PaintedFragment = R"(
uniform sampler2D picture;
uniform sampler2D shadows;
uniform vec4 tint;
in vec2 uv;
in vec3 shadowPlace;
out vec4 pixel;
const vec3 shadowColor = vec3(0.56, 0.53, 0.62);
void main() {
    vec4 paint = texture(picture, uv) * tint;
    float light = 1.0 - Shade(shadows, shadowPlace, 0.0, 0.9);
    pixel = vec4(paint.rgb * mix(shadowColor, vec3(1.0), light * light) * paint.a, paint.a);
})";

// Swells the mesh along its normals as seen on screen. Multiplying by w cancels the perspective
// division, so the rim is equally wide at any distance. Where a normal has at least 0.3 of its
// length across the view, the shift is the full width; at 0.15 it is half, and a normal that
// points straight at the camera gives no shift instead of a division by zero.
inline constexpr const char* OutlineVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 toClip;
uniform mat3 normalToView;
uniform vec2 width;
void main() {
    vec2 outward = normalize(normalToView * normal).xy;
    gl_Position = toClip * vec4(position, 1.0);
    gl_Position.xy += outward / max(length(outward), 0.3) * width * gl_Position.w;
})";

// The alpha of tint is ignored: outlines are opaque.
inline constexpr const char* OutlineFragment = R"(
uniform vec4 tint;
out vec4 pixel;
void main() { pixel = vec4(tint.rgb, 1.0); })";

// The colour comes with each vertex, not as a uniform, so specks of different colours can share a
// draw call.
inline constexpr const char* SpeckVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePlace;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texturePlace;
    tint = color;
    gl_Position = toClip * vec4(position, 1.0);
})";

inline constexpr const char* SpeckFragment = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() {
    vec4 paint = texture(picture, uv) * tint;
    pixel = vec4(paint.rgb * paint.a, paint.a);
})";

}  // namespace Engine::WorldShaders
