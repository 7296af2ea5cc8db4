#include "engine/render/WorldRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr int smoothSamples = 4;
/// On software GL the samples live in main memory, where a whole picture of them would take four screens. Each band
/// waits for the drawing of the one before: four cost a few milliseconds once the pile settles.
constexpr int softwareBands = 4;
/// A scene counts as settled after this many frames without a change.
constexpr int settleFrames = 4;
/// Shadows are mapped a little beyond the picture, where the toys at its edge throw theirs.
constexpr float shadowOverscan = 0.06f;

/// False when all of the box lies beyond one side of the view.
bool MayBeSeen(const Bounds& bounds, const Mat4& toClip) {
    glm::bvec3 reachesLow(false);
    glm::bvec3 reachesHigh(false);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::bvec3 isMax(corner & 1, corner & 2, corner & 4);
        const glm::vec4 clip = toClip * glm::vec4(glm::mix(bounds.min, bounds.max, isMax), 1);
        reachesLow = reachesLow || glm::greaterThanEqual(Vec3(clip), Vec3(-clip.w));
        reachesHigh = reachesHigh || glm::lessThanEqual(Vec3(clip), Vec3(clip.w));
    }
    return glm::all(reachesLow && reachesHigh);
}

Box VisibleGround(const Camera& camera) {
    const float height = camera.Owner().Position().y;
    const Vec3 a = camera.ViewportToWorld({Vec2(-shadowOverscan), height});
    const Vec3 b = camera.ViewportToWorld({Vec2(1 + shadowOverscan), height});
    return {{a.x, a.z}, {b.x, b.z}};
}

void CollectModels(const Camera& camera, WorldView& view) {
    const Mat4 toClip = view.projection * view.toView;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->mesh || !renderer->IsOn(camera.layers)) continue;
        WorldView::Model model{renderer->mesh, renderer->material, renderer->Owner().LocalToWorld(),
                               renderer->castsShadow, renderer->inFront};
        if (!MayBeSeen(model.mesh->bounds, toClip * model.toWorld)) continue;
        if (const Outline* outline = renderer->Owner().Get<Outline>(); outline && outline->IsEnabled()) {
            model.outlineWidth = outline->width;
            model.outlineColor = outline->color;
        }
        view.models.push_back(std::move(model));
    }
}

void CollectSpecks(const Camera& camera, WorldView& view) {
    for (const ParticleSystem* system : ParticleSystem::All()) {
        if (!system->IsOn(camera.layers) || system->Owner().GetInParents<Canvas>()) continue;
        for (const auto& particle : system->Particles()) {
            const Vec3 centre = Vec3(view.toView * glm::vec4(particle.origin, 1)) + Vec3(particle.offset, 0);
            view.specks.push_back({system->PictureOf(particle), centre, particle.square, particle.color});
        }
    }
}

WorldView ViewOf(const Camera& camera) {
    WorldView view{.size = camera.PixelSize(),
                   .toView = camera.WorldToView(),
                   .projection = camera.Projection(),
                   .background = camera.background,
                   .shadowArea = camera.pictureSize ? Box{} : VisibleGround(camera)};
    CollectModels(camera, view);
    CollectSpecks(camera, view);
    return view;
}

}  // namespace

struct WorldRenderer::Shot {
    /// True when the picture is out of date.
    bool Update(Quality quality) {
        WorldView now = ViewOf(*camera);
        const bool hasChanged = now != view;
        view = std::move(now);
        stillFrames = hasChanged ? 0 : std::min(stillFrames + 1, settleFrames);
        // A preview never settles, but is small enough to be smooth all the time.
        wantsSmooth = quality == Quality::Best || stillFrames == settleFrames || camera->pictureSize;
        isStale = isStale || hasChanged || (wantsSmooth && !isSmooth);
        return isStale;
    }

    void Draw(WorldPainter& painter) {
        if (!std::exchange(isStale, false)) return;
        const bool smooth = wantsSmooth || !Gl::IsSoftware();
        // One picture at a time: a moving scene does without the smooth one's samples, and the rough one has no use
        // once the scene has settled.
        if (!target || target->Size() != view.size || smooth != isSmooth) {
            target.reset();
            target.emplace(view.size, Gl::Framebuffer::Options{.depth = true,
                                                               .samples = smooth ? smoothSamples : 1,
                                                               .bands = Gl::IsSoftware() ? softwareBands : 1});
        }
        isSmooth = smooth;
        painter.Paint(view, *target);
        *camera->picture = {target->Picture().Id(), camera->picture->version + 1};
    }

    Handle<Camera> camera;
    WorldView view;
    int stillFrames = 0;
    bool isStale = true;
    bool wantsSmooth = false;
    bool isSmooth = false;
    std::optional<Gl::Framebuffer> target;
};

WorldRenderer::WorldRenderer() = default;
WorldRenderer::~WorldRenderer() = default;

bool WorldRenderer::Collect(Quality quality) {
    const auto isGone = [](const Shot& shot) { return !shot.camera || !shot.camera->IsActiveAndEnabled(); };
    bool hasChanged = std::erase_if(shots, isGone) > 0;
    for (Camera* camera : Camera::All()) {
        const auto shot = std::ranges::find(shots, Handle<Camera>(camera), &Shot::camera);
        hasChanged |= (shot == shots.end() ? shots.emplace_back(Shot{camera}) : *shot).Update(quality);
    }
    return hasChanged;
}

void WorldRenderer::Draw() {
    if (!painter && !shots.empty()) painter = std::make_unique<WorldPainter>();
    for (Shot& shot : shots) shot.Draw(*painter);
}

const Gl::Framebuffer* WorldRenderer::PictureOf(Handle<Camera> camera) const {
    const auto shot = std::ranges::find(shots, camera, &Shot::camera);
    if (shot == shots.end()) return nullptr;
    return shot->target ? &*shot->target : nullptr;
}

}  // namespace Engine
