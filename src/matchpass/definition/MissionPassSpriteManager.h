#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace MetaLayer::MissionPass {

/// The data asset that gives each reward name its picture.
class MissionPassSpriteManager {
public:
    /// Reads an object of {reward name: sprite name}. Empty when there is no such asset.
    static std::optional<MissionPassSpriteManager> Load(const std::string& path);

    /// Empty when there is none of that name.
    Engine::Sprite GetSpriteByName(std::string_view spriteName) const;
    Engine::Sprite GetSpriteChest() const { return _sprites.at(0).second; }

private:
    std::vector<std::pair<std::string, Engine::Sprite>> _sprites;
};

}  // namespace MetaLayer::MissionPass
