#pragma once

#include "engine/scene/Object.h"

/// The objects that exist, and the named scenes from which they are built.
namespace Engine::Scene {

Object& Create(std::string name);
const std::vector<std::unique_ptr<Object>>& Roots();

/// Runs `build` and then wakes all that it made, so that components find each other wired.
/// Outside of this, a component wakes as soon as it is added.
void Build(const Action& build);

/// The first active object, in hierarchy order, that `matches` accepts; or null.
Object* FindObject(const std::function<bool(Object&)>& matches);

/// The first T on an active object, or null. It walks the scene: keep the result in a handle.
template <class T>
T* Find() {
    Object* object = FindObject([](Object& candidate) { return candidate.Get<T>() != nullptr; });
    return object ? object->Get<T>() : nullptr;
}

/// Every T, on active objects and others.
template <class T>
std::vector<Handle<T>> FindAll() {
    std::vector<Handle<T>> found;
    for (const auto& root : Roots()) std::ranges::copy(root->GetAllInChildren<T>(), std::back_inserter(found));
    return found;
}

struct Recipe {
    Action build;
    /// Optional: does a frame's worth of loading ahead and says how much of it is done, from 0 to 1.
    std::function<float()> prepare;
};

void Register(std::string name, Recipe recipe);
bool Exists(std::string_view name);
/// The scene that was loaded last.
const std::string& Name();

/// At the start of the next frame, replaces every root that is not kept. Throws for an unknown name.
void Load(std::string name);
/// Prepares the scene over the next frames and holds it back until Activate.
void LoadInBackground(std::string name);
void Activate();
/// Stays at HeldProgress while a prepared scene is held back.
float LoadProgress();
inline constexpr float HeldProgress = 0.9f;

// For the main loop.
void ContinueLoading();
void Reset();

}  // namespace Engine::Scene
