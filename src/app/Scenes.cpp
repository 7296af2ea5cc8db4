/*
 * Registers the templates and the scene recipes by name. RegisterScenes must run before Game's
 * constructor looks up the first scene, and RegisterTemplates before a scene is built from them.
 */
#include "app/Scenes.h"

#include "engine/scene/Scene.h"
#include "matchpass/demo/PassDemo.h"
#include "screens/common/GButton.h"
#include "social/demo/SocialDemoScenes.h"
#include "theme/Gallery.h"
#include "theme/toys/Toys.h"

void RegisterTemplates() {
    GButton::AddToKitButtons();
    Theme::RegisterToys();
}

void RegisterScenes() {
    // Main alone has a preparation step beside its builder; the others are ready to build at once.
    const std::pair<const char*, Engine::Scene::Recipe> scenes[] = {
        {"Loading", {BuildLoadingScene}},
        {"Main", {BuildMainScene, MainScenePreparation()}},
        {"gallery", {Theme::BuildGallery}},
        {"pass-demo", {MetaLayer::MissionPass::BuildPassDemo}},
        {"social-demo", {SocialServices::Demo::BuildSocialDemoScene}},
        {"social-basic", {SocialServices::Demo::BuildSocialBasicScene}},
    };
    for (const auto& [name, recipe] : scenes) Engine::Scene::Register(name, recipe);
}
