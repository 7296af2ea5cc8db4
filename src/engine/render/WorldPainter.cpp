/*
 * Draws a view of the world: first a blurred shadow map, then the picture, one band of rows at a
 * time. In each band, solid surfaces come first, then blended decals, then a second drawing of the
 * models that are outlined or in front, and specks last. The steps hand GL state such as blending
 * and depth testing on to one another, so their order matters. Meshes and pictures are uploaded
 * when first needed and kept until their keys expire.
 */
#include "engine/render/WorldPainter.h"

#include "engine/render/WorldShaders.h"

namespace Engine {
namespace {

using namespace WorldShaders;
using Model = WorldView::Model;

constexpr glm::ivec2 shadowMapSize{160, 272};
constexpr float blurStrideTexels = 1.4f;
constexpr int shadowUnit = 1;

struct SpeckCorner {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

glm::vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Bitmap WhitePixel() {
    Bitmap pixel(1, 1);
    pixel.At(0, 0) = Bitmap::Pixel(255);
    return pixel;
}

Gl::Buffer Upload(const Mesh& mesh) {
    Gl::Buffer buffer(sizeof(Vertex),
                      {{3, offsetof(Vertex, position)}, {3, offsetof(Vertex, normal)}, {2, offsetof(Vertex, uv)}});
    buffer.Fill(std::as_bytes(std::span(mesh.vertices)), mesh.indices);
    return buffer;
}

void Clear(Color color) {
    // The colour is multiplied by its alpha to suit the blending used later: red 1 at alpha 0.5
    // clears to 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SetShadowArea(const Gl::Shader& shader, const Box& area) {
    // The shader gets the low corner and the inverse size, enough to turn a position into a
    // fraction of the area: from -2 to 2, position 1 gives (1 + 2) * 0.25 = 0.75. An empty area
    // sends zeros, which avoids dividing by its size.
    shader.Set("shadowArea", area.IsEmpty() ? glm::vec4(0) : glm::vec4(area.min, 1.0f / area.Size()));
}

void SetPlacement(const Gl::Shader& shader, const WorldView& view, const Model& model) {
    const Mat4 toView = view.toView * model.toWorld;
    shader.Set("toClip", view.projection * toView);
    // The inverse transpose keeps normals at right angles to their surface even when a model is
    // scaled unevenly.
    shader.Set("normalToView", glm::transpose(glm::inverse(glm::mat3(toView))));
}

/// A band of the picture's rows, from -1 at its bottom to 1 at its top.
struct Rows {
    float low = -1;
    float high = 1;
};

Rows RowsOf(const Gl::Framebuffer& target, int band) {
    // Clip space is 2 units high, so each of 4 bands takes 0.5, and band 1 runs from -0.5 to 0.
    const float share = 2.0f / float(target.Bands());
    return {-1 + share * float(band), -1 + share * float(band + 1)};
}

/// Whether any of the model, with its outline, can fall within the rows.
bool Reaches(const WorldView& view, const Model& model, Rows rows) {
    if (rows.low <= -1 && rows.high >= 1) return true;
    // Pixels become clip units here: 3 pixels in a view 600 high are 0.01.
    const float outline = 2 * model.outlineWidth / float(view.size.y);
    const Mat4 toClip = view.projection * view.toView * model.toWorld;
    const Bounds& bounds = model.mesh->bounds;
    bool reachesLow = false;
    bool reachesHigh = false;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks the low or high end of one axis: 5 is high x, low y, high z.
        const glm::bvec3 isMax(corner & 1, corner & 2, corner & 4);
        const glm::vec4 clip = toClip * glm::vec4(glm::mix(bounds.min, bounds.max, isMax), 1);
        // Scaling the limits by w, instead of dividing by it, leaves no division by zero for a
        // corner level with the camera.
        reachesLow = reachesLow || clip.y >= (rows.low - outline) * clip.w;
        reachesHigh = reachesHigh || clip.y <= (rows.high + outline) * clip.w;
    }
    // Different corners may meet the two tests, so a box that spans the band counts even with no
    // corner inside it. One with all its corners above or all below is left out.
    return reachesLow && reachesHigh;
}

/// The models of one finish within the rows, the nearest first, so that hidden pixels are never shaded.
std::vector<const Model*> NearestFirst(const WorldView& view, Finish finish, Rows rows) {
    std::vector<const Model*> models;
    for (const Model& model : view.models) {
        if (model.material.finish == finish && Reaches(view, model, rows)) models.push_back(&model);
    }
    // Only the model's origin is compared, in view space. For solids the order just saves work,
    // since the depth test settles what is seen; for decals, which are blended, it decides the
    // result.
    std::ranges::stable_sort(models, {}, [&](const Model* model) { return (view.toView * model->toWorld[3]).z; });
    return models;
}

void AddSquare(const WorldView::Speck& speck, std::vector<SpeckCorner>& corners, std::vector<std::uint32_t>& indices) {
    // Indices count from the corners already there, so the second square gets 4, 5, 6, 4, 6, 7.
    // They must be added before its corners are.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(std::uint32_t(corners.size()) + corner);
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Point counts from the bottom and uv from the top, hence the flip: uv (0, 0) lands on the
        // square's top left.
        corners.push_back({speck.centre + Vec3(speck.square.Point({uv.x, 1 - uv.y}), 0), uv, speck.color});
    }
}

}  // namespace

WorldPainter::WorldPainter()
    : caster(CasterVertex, CasterFragment, Prelude),
      blur(BlurVertex, BlurFragment),
      glossy(SurfaceVertex, GlossyFragment, Prelude),
      painted(SurfaceVertex, PaintedFragment, Prelude),
      outline(OutlineVertex, OutlineFragment),
      speck(SpeckVertex, SpeckFragment),
      shadowMap(shadowMapSize),
      halfBlurred(shadowMapSize),
      plainWhite(WhitePixel()),
      speckBuffer(
          sizeof(SpeckCorner),
          {{3, offsetof(SpeckCorner, position)}, {2, offsetof(SpeckCorner, uv)}, {4, offsetof(SpeckCorner, color)}}) {}

void WorldPainter::Paint(const WorldView& view, const Gl::Framebuffer& target) {
    const auto isGone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);

    // A scissor box left on would cut off the clears as well as the drawing.
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    // This binds framebuffers of its own, so it comes before the first band is bound. All bands
    // then share the one map.
    PaintShadowMap(view);
    for (int band = 0; band < target.Bands(); ++band) {
        target.Bind(band);
        // Each band draws only what reaches it, so that the bands together cost little more than the whole.
        const Rows rows = RowsOf(target, band);
        PaintPicture(view, rows.low, rows.high);
        target.Resolve(band);
    }
}

void WorldPainter::PaintPicture(const WorldView& view, float lowestRow, float highestRow) {
    const Rows rows{lowestRow, highestRow};
    Clear(view.background);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    Models solids = NearestFirst(view, Finish::Glossy, rows);
    PaintSurfaces(view, glossy, solids);
    PaintSurfaces(view, painted, NearestFirst(view, Finish::Backdrop, rows));

    Models decals = NearestFirst(view, Finish::Decal, rows);
    // Blending needs the farthest first. The reversal also turns round the order of decals at
    // equal depth.
    std::ranges::reverse(decals);
    // Blending stays on from here through the outlines and specks, until the end of the band.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PaintSurfaces(view, painted, decals);

    // The rest are drawn a second time. A model in front is kept even without an outline.
    std::erase_if(solids, [](const Model* model) { return model->outlineWidth <= 0 && !model->inFront; });
    if (!solids.empty()) PaintOutlined(view, solids);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    PaintSpecks(view);
    glDisable(GL_BLEND);
}

const WorldPainter::MeshBuffers& WorldPainter::BuffersOf(const Lazy<Mesh>& mesh) {
    if (const auto found = meshes.find(mesh.Key()); found != meshes.end()) return found->second;
    MeshBuffers buffers{Upload(*mesh)};
    if (mesh->shadowCaster) buffers.shadowCaster = Upload(*mesh->shadowCaster);
    return meshes.emplace(mesh.Key(), std::move(buffers)).first->second;
}

const Gl::Texture& WorldPainter::TextureOf(const Lazy<Bitmap>& picture) {
    if (!picture) return plainWhite;
    // The lookup comes first, so a picture is taken only once while its key lives.
    if (const auto found = textures.find(picture.Key()); found != textures.end()) return found->second;
    // From now on the texture is the copy that counts: the table's alone is several megabytes.
    return textures.emplace(picture.Key(), Gl::Texture(picture.Take())).first->second;
}

void WorldPainter::PaintShadowMap(const WorldView& view) {
    shadowMap.Bind();
    // The map is cleared even when there is no shadow area, so that no shadows of an earlier view
    // remain in it.
    Clear(Transparent);
    if (view.shadowArea.IsEmpty()) return;

    glEnable(GL_BLEND);
    // Where casters overlap, the larger value of each channel wins, so their drawing order makes
    // no difference.
    glBlendEquation(GL_MAX);
    caster.Use();
    SetShadowArea(caster, view.shadowArea);
    for (const Model& model : view.models) {
        if (!model.castsShadow || model.material.finish != Finish::Glossy) continue;
        const MeshBuffers& buffers = BuffersOf(model.mesh);
        caster.Set("toWorld", model.toWorld);
        (buffers.shadowCaster ? *buffers.shadowCaster : buffers.model).Draw();
    }
    // The equation outlasts this method, and the decals, outlines and specks need the usual sum.
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    BlurShadowMap();
}

void WorldPainter::BlurShadowMap() {
    const auto pass = [&](const Gl::Framebuffer& from, const Gl::Framebuffer& to, Vec2 direction) {
        to.Bind();
        from.Picture().Bind();
        // The stride is a fraction of the map: 1.4 / 160 = 0.00875 across, and 1.4 / 272, about
        // 0.005, along the other axis.
        blur.Set("stride", direction * blurStrideTexels / Vec2(shadowMapSize));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    glDisable(GL_CULL_FACE);
    // Core GL needs a vertex array bound for any draw, even one that reads no attributes.
    glBindVertexArray(noVertices);
    blur.Use();
    // A texture cannot be read while it is drawn to, hence the second map. The second pass ends in
    // `shadowMap`, where PaintSurfaces looks for the result.
    pass(shadowMap, halfBlurred, {1, 0});
    pass(halfBlurred, shadowMap, {0, 1});
    glEnable(GL_CULL_FACE);
}

void WorldPainter::PaintSurfaces(const WorldView& view, const Gl::Shader& shader, const Models& models) {
    shader.Use();
    shader.Set("shadows", shadowUnit);
    shadowMap.Picture().Bind(shadowUnit);
    SetShadowArea(shader, view.shadowArea);
    for (const Model* model : models) {
        SetPlacement(shader, view, *model);
        shader.Set("toWorld", model->toWorld);
        shader.Set("tint", Channels(model->material.color));
        shader.Set("pushBack", model->material.finish == Finish::Backdrop ? 1.0f : 0.0f);
        // A model drawn in front has left the pile, so the pile's crevices must not darken it.
        shader.Set("lifted", model->inFront ? 1.0f : 0.0f);
        TextureOf(model->material.texture).Bind();
        BuffersOf(model->mesh).model.Draw();
    }
}

// An outlined model is drawn once more over everything, so that its neighbours cannot hide the outline.
void WorldPainter::PaintOutlined(const WorldView& view, const Models& models) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    outline.Use();
    for (const Model* model : models) {
        if (model->outlineWidth <= 0) continue;
        SetPlacement(outline, view, *model);
        // Dividing by each side keeps the outline equally thick both ways: 4 pixels in a view of
        // 800 by 400 are 0.01 across and 0.02 up.
        outline.Set("width", 2 * model->outlineWidth / Vec2(view.size));
        outline.Set("tint", Channels(model->outlineColor));
        BuffersOf(model->mesh).model.Draw();
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // With the old depths gone, these models cover all that was drawn before, their outlines
    // included, and are tested only against each other.
    glClear(GL_DEPTH_BUFFER_BIT);
    PaintSurfaces(view, glossy, models);
}

void WorldPainter::PaintSpecks(const WorldView& view) {
    speck.Use();
    // The corners are already in view space, so the projection alone is applied and the squares
    // always face the camera.
    speck.Set("toClip", view.projection);
    for (auto next = view.specks.begin(); next != view.specks.end();) {
        const Lazy<Bitmap>& picture = next->picture;
        std::vector<SpeckCorner> corners;
        std::vector<std::uint32_t> indices;
        // Only neighbours with the same picture share a draw, which keeps the specks in order:
        // pictures A, A, B, A take three draws.
        for (; next != view.specks.end() && next->picture == picture; ++next) AddSquare(*next, corners, indices);
        TextureOf(picture).Bind();
        speckBuffer.Fill(std::as_bytes(std::span(corners)), indices, GL_STREAM_DRAW);
        speckBuffer.Draw();
    }
}

}  // namespace Engine
