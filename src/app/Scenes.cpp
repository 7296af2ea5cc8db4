#include "app/Scenes.h"

#include "engine/scene/Scene.h"
#include "theme/Gallery.h"
#include "theme/toys/Toys.h"

void RegisterTemplates() {
    Theme::RegisterToys();
}

void RegisterScenes() {
    const std::pair<const char*, Engine::Scene::Recipe> scenes[] = {
        {"Main", {BuildMainScene}},
        {"gallery", {Theme::BuildGallery}},
    };
    for (const auto& [name, recipe] : scenes) Engine::Scene::Register(name, recipe);
}
