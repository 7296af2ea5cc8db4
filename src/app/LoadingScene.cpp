/*
 * Builds the first scene and spreads the warming of the main scene's art over many calls.
 * BuildLoadingScene puts the long-lived services on one object and the loading screen on another.
 * MainScenePreparation is registered with the main scene's recipe and does a small share of work
 * per call until it returns 1.
 */
#include "app/Scenes.h"
#include "engine/render/MeshRenderer.h"
#include "services/analytics/TrackingManager.h"
#include "services/framework/CloudAuth.h"
#include "services/framework/MainThreadDispatcher.h"
#include "services/startup/CloudMessaging.h"
#include "services/startup/ConsentManager.h"
#include "services/startup/CrashReportingInit.h"
#include "services/startup/RemoteConfigMgr.h"
#include "services/startup/SceneLoader.h"

using namespace Engine;

namespace {

/// The large pictures that a player meets first, each at its own size.
constexpr const char* earlyArt[] = {"Items/LevelChest", "Items/StarChest", "Items/PiggyBank", "Items/ToyBox"};
constexpr std::size_t toysPerFrame = 2;

// The mesh and texture are reached through a MeshRenderer, so a sample toy is made just to get at
// them and is destroyed again at once.
void WarmToy(const Template& toy) {
    Object& sample = toy.Instantiate();
    const auto& renderer = sample.Require<MeshRenderer>();
    renderer.mesh.Warm();
    renderer.material.texture.Warm();
    sample.SetActive(false);
    sample.Destroy();
}

}  // namespace

void BuildLoadingScene() {
    Object& services = Scene::Create("Services");
    // The services must outlast the loading screen, which is why they sit on an object apart from
    // "Loading".
    services.KeepAcrossScenes();
    services.Add<AFramework::MainThreadDispatcher>();
    services.Add<AFramework::Analytics::TrackingManager>();
    services.Add<RemoteConfigMgr>();
    services.Add<ConsentManager>();
    services.Add<CrashReportingInit>();
    services.Add<AFramework::CloudService::CloudMessaging>();
    services.Add<AFramework::CloudService::CloudAuth>();

    LayOutLoading(Scene::Create("Loading"));
}

float MainScenePreparation::operator()() {
    // The count is still 0 on the first call, so the large pictures are warmed once, ahead of the
    // toys.
    if (toysWarmed == 0) {
        for (const char* name : earlyArt) Sprite(name).Warm(Sprite(name).Size());
    }
    const std::vector<Template> toys = Templates::LoadAll("Packs/Pack00");
    // With five toys, successive calls stop at 2, 4 and 5 and return 0.4, 0.8 and 1. An empty pack
    // returns 1 straight away, before the division by its size.
    const std::size_t end = std::min(toysWarmed + toysPerFrame, toys.size());
    while (toysWarmed < end) WarmToy(toys[toysWarmed++]);
    return toysWarmed == toys.size() ? 1 : float(toysWarmed) / float(toys.size());
}
