/*
 * Holds the recipes of named scenes and at most one pending load. Load and LoadInBackground only
 * record a request; ContinueLoading, called by the main loop, prepares it and finally swaps the
 * scenes. Objects themselves belong to Lifecycle, to which creating, building and destroying are
 * passed on.
 */
#include "engine/scene/Scene.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/scene/Lifecycle.h"

namespace Engine::Scene {
namespace {

struct Loading {
    std::string name;
    float prepared = 0;
    bool held = false;
};

std::map<std::string, Recipe, std::less<>> recipes;
std::optional<Loading> loading;
std::string current;

Object* FindAmong(const std::vector<std::unique_ptr<Object>>& objects, const std::function<bool(Object&)>& matches) {
    for (const auto& object : objects) {
        // Skips everything below an inactive object too, so testing each object's own switch is
        // enough.
        if (!object->IsActive()) continue;
        if (Object* found = matches(*object) ? object.get() : FindAmong(object->Children(), matches)) return found;
    }
    return nullptr;
}

void BeginLoading(Loading request) {
    // Checked before the assignment, so an unknown name leaves a pending load as it was. A valid
    // request replaces it.
    if (!Exists(request.name)) throw std::invalid_argument("There is no scene named \"" + request.name + "\"");
    loading = std::move(request);
}

}  // namespace

Object& Create(std::string name) {
    return Lifecycle::CreateRoot(std::move(name));
}

const std::vector<std::unique_ptr<Object>>& Roots() {
    return Lifecycle::Roots();
}

void Build(const Action& build) {
    Lifecycle::Build(build);
}

Object* FindObject(const std::function<bool(Object&)>& matches) {
    return FindAmong(Roots(), matches);
}

void Register(std::string name, Recipe recipe) {
    recipes[std::move(name)] = std::move(recipe);
}

bool Exists(std::string_view name) {
    return recipes.contains(name);
}

const std::string& Name() {
    return current;
}

void Load(std::string name) {
    BeginLoading({.name = std::move(name), .prepared = 1});
}

void LoadInBackground(std::string name) {
    BeginLoading({.name = std::move(name), .held = true});
}

void Activate() {
    if (loading) loading->held = false;
}

float LoadProgress() {
    // Half prepared reads as 0.45 and fully prepared as 0.9; 1 is returned once no load is
    // pending.
    return loading ? loading->prepared * HeldProgress : 1;
}

void ContinueLoading() {
    if (!loading) return;
    const Recipe& recipe = recipes.at(loading->name);
    // Load sets prepared to 1 and so never calls prepare. Otherwise it is called once for each
    // pass until it reports 1.
    if (loading->prepared < 1) loading->prepared = recipe.prepare ? Clamp01(recipe.prepare()) : 1;
    if (loading->held || loading->prepared < 1) return;

    // The request is cleared before the old roots go and the new ones are built, so a Load made by
    // either is kept for the next pass.
    current = std::exchange(loading, std::nullopt)->name;
    Lifecycle::DestroyRoots(false);
    Build(recipe.build);
}

void Reset() {
    // The roots go first, so a load requested during their destruction is dropped below.
    Lifecycle::DestroyRoots(true);
    Lifecycle::SetGameSuspended(false);
    recipes.clear();
    loading.reset();
    current.clear();
}

}  // namespace Engine::Scene
