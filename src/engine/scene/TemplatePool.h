#pragma once

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace Engine {

/// Hands out instances of templates and takes them back for reuse. Free ones wait, inactive, below its own object.
/// Misuse is logged and otherwise ignored.
class TemplatePool : public Component {
public:
    /// An active root object; empty for an empty template.
    Handle<Object> Spawn(const Template& source);
    /// The instance takes its tweens, delayed calls and routines with it. False when it was not handed out.
    bool Despawn(Handle<Object> instance);
    void DespawnAll(const Template& source);
    void DespawnEverything();

    /// The template of an instance that is handed out; else empty.
    Template SourceOf(Handle<Object> instance) const;
    /// Those handed out and not yet returned; none when the template was never asked for.
    std::optional<std::vector<Handle<Object>>> Spawned(const Template& source) const;

protected:
    static constexpr std::string_view spawnNothing = "Error Unable Spawn null Object";
    static constexpr std::string_view despawnNothing = "Error Unable Despawn null Object";
    static constexpr std::string_view despawnUnknown = "Unknown Despawn Object";

    explicit TemplatePool(Log::Level severity = Log::Level::Error) : severity(severity) {}
    void Complain(std::string_view misuse) const { Log::Write(severity, misuse); }

private:
    struct ObjectPool {
        std::vector<Handle<Object>> free;
        std::vector<Handle<Object>> spawned;
    };

    void DespawnAndReset(ObjectPool& pool, Handle<Object> instance);
    void DespawnAll(ObjectPool& pool);

    Log::Level severity;
    std::map<Template, ObjectPool> pools;
};

}  // namespace Engine
