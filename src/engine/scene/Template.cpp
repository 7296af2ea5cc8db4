/*
 * Stores object recipes by folder and builds objects from them. Copies of a template share one
 * recipe through a shared pointer, and equality compares that pointer. A template already handed
 * out therefore keeps working after its path is registered anew or the folders are cleared.
 */
#include "engine/scene/Template.h"

#include <map>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::map<std::string, std::vector<Template>, std::less<>> folders;

// Splits at the last slash: "Packs/Pack07/Carrot" gives "Packs/Pack07" and "Carrot". The results
// are views, valid only as long as the path's text.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

struct Template::Recipe {
    std::string name;
    Builder build;
};

Template::Template(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Object& Template::Instantiate(Handle<Object> parent) const {
    // Name throws for an empty template before any object is made, so the recipe can be used
    // freely below.
    Object& root = parent ? parent->AddChild(Name()) : Scene::Create(Name());
    Scene::Build([&] { recipe->build(root); });
    return root;
}

const std::string& Template::Name() const {
    if (!recipe) throw std::logic_error("Use of an empty template");
    return recipe->name;
}

Template Templates::Register(std::string path, Template::Builder build) {
    const auto [folder, name] = SplitPath(path);
    auto& templates = folders[std::string(folder)];
    // An earlier template of this path is removed, and its replacement goes to the end of the
    // folder's order. If there was none, Load returns an empty template, which equals no stored
    // one.
    std::erase(templates, Load(path));
    return templates.emplace_back(std::string(name), std::move(build));
}

Template Templates::Load(std::string_view path) {
    const auto [folder, name] = SplitPath(path);
    for (const Template& candidate : LoadAll(folder)) {
        if (candidate.Name() == name) return candidate;
    }
    return {};
}

std::vector<Template> Templates::LoadAll(std::string_view folder) {
    const auto found = folders.find(folder);
    // Returns a copy, so a caller may register templates while going through it.
    return found == folders.end() ? std::vector<Template>() : found->second;
}

void Templates::Reset() {
    folders.clear();
}

}  // namespace Engine
