#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// A recipe for an object. Copies of a Template are the same template; a default one is empty.
class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    /// Builds a new object with the template's name. It wakes at once and starts before its first update.
    Object& Instantiate(Handle<Object> parent = nullptr) const;

    const std::string& Name() const;
    explicit operator bool() const { return recipe != nullptr; }
    auto operator<=>(const Template&) const = default;

private:
    struct Recipe;
    std::shared_ptr<const Recipe> recipe;
};

/// Templates by resource path, such as "Packs/Pack07/Carrot".
namespace Templates {

/// The template is named after the last part of its path.
Template Register(std::string path, Template::Builder build);
/// Empty when nothing is registered there.
Template Load(std::string_view path);
/// All that lie directly in the folder, in the order of their registration.
std::vector<Template> LoadAll(std::string_view folder);

void Reset();

}  // namespace Templates
}  // namespace Engine
