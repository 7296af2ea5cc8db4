/*
 * Reads a JSON asset whose path is given without its extension.
 */
#include "events/GameEventElement.h"

#include "engine/resources/Assets.h"

std::optional<Json> PMQGameEvent::LoadDataAsset(const std::string& path) {
    const std::string file = path + ".json";
    if (!Engine::Assets::Exists(file)) return std::nullopt;
    // Built in place, so no conversion between Json and optional comes into play.
    return std::optional<Json>(std::in_place, Engine::Assets::ReadJson(file));
}
