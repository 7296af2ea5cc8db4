/*
 * Loads a table of reward names and sprites, and searches it in order for an exact name.
 */
#include "matchpass/definition/MissionPassSpriteManager.h"

#include "engine/core/Log.h"
#include "events/GameEventElement.h"

namespace MetaLayer::MissionPass {

using namespace Engine;

std::optional<MissionPassSpriteManager> MissionPassSpriteManager::Load(const std::string& path) {
    const auto asset = PMQGameEvent::LoadDataAsset(path);
    if (!asset) return std::nullopt;
    MissionPassSpriteManager manager;
    // The order of the asset matters, as GetSpriteChest takes the first entry. A value that is no
    // string makes get throw.
    for (const auto& entry : asset->items())
        manager._sprites.emplace_back(entry.key(), entry.value().get<std::string>());
    return manager;
}

Sprite MissionPassSpriteManager::GetSpriteByName(std::string_view spriteName) const {
    Log::Info("GetSpriteByName + {}", spriteName);
    for (const auto& [name, sprite] : _sprites) {
        if (name == spriteName) return sprite;
    }
    return {};
}

}  // namespace MetaLayer::MissionPass
