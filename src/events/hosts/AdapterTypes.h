#pragma once

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace PMQGameEvent {

/// The adapters of one bridge by their full names, so that a scene that is being set up can be given the one that
/// its build has.
template <class Adapter>
class AdapterTypes {
public:
    template <std::derived_from<Adapter> T>
    static void Register(std::string fullName) {
        makers[std::move(fullName)] = [](Engine::Object& owner) -> Adapter& { return owner.Add<T>(); };
    }

    /// Adds the first known adapter of a service ("Audio") to `owner`; empty when there is none.
    /// Each step is logged under the name of the `bridge`, unless that is empty.
    static Engine::Handle<Adapter> AddFirstKnown(Engine::Object& owner, std::string_view service,
                                                 std::string_view bridge = {}) {
        const auto trace = [&](const std::string& step) {
            if (!bridge.empty()) Engine::Log::Info(" {} InitWithAdapter {}", bridge, step);
        };
        for (const std::string_view family : {"PemaroLibs", "ZanduLibs", ""}) {
            const std::string name = fmt::format("PMQGameEvent.GE{}_{}Adapter", service, family);
            trace("0 " + name);
            if (!makers.contains(name)) continue;
            trace("2 ");
            Adapter& adapter = makers[name](owner);
            trace("3 ");
            trace("4");
            return adapter;
        }
        return nullptr;
    }

private:
    static inline std::map<std::string, Adapter& (*)(Engine::Object&)> makers;
};

}  // namespace PMQGameEvent
