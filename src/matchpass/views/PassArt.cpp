/*
 * Finds the sprite list for the current config path, loading each path once, and puts sprites on
 * images.
 */
#include "matchpass/views/PassArt.h"

#include "engine/core/Log.h"
#include "matchpass/MissionPassFacades.h"

namespace MetaLayer::MissionPass {

const MissionPassSpriteManager* PassSprites() {
    static std::map<std::string, std::optional<MissionPassSpriteManager>> loaded;
    const std::string path = MissionPassGameEventManager::GetConfigFilePath("MissionPassSpriteManager");
    if (path.empty()) return nullptr;
    // A failed load is remembered too, as an empty optional, and is not tried again. Map entries
    // never move, so returned pointers stay valid.
    auto [entry, isNew] = loaded.try_emplace(path);
    if (isNew) entry->second = MissionPassSpriteManager::Load(path);
    return entry->second ? &*entry->second : nullptr;
}

void ShowPicture(Engine::Image& image, Engine::Sprite picture) {
    image.sprite = std::move(picture);
    image.SetEnabled(bool(image.sprite));
}

}  // namespace MetaLayer::MissionPass
