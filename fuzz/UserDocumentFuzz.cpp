// The signed-in player's document, as the game reads it from the cloud: its cloud save under "gameData" is synced
// with the device's progress, or pulled over it.

#include "FuzzGame.h"
#include "app/Scenes.h"
#include "common/JsonRead.h"
#include "level/data/GameData.h"
#include "social/core/UserManager.h"
#include "social/save/SocialAccountData.h"

using namespace SocialServices;
using SocialServices::Demo::Advance::SocialAccountData;

namespace {

/// The whole game, signed in as the device's guest. It is built once: one costs more than a hundred runs.
Fuzz::Services& Game() {
    static Fuzz::Services* const game = [] {
        auto* services = new Fuzz::Services();
        RegisterTemplates();
        Engine::Scene::Build(BuildMainScene);
        services->WaitUntil([] { return UserManager::HasField(UserField::userId); });
        return services;
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Services& game = Game();
    const std::optional<Json> document = JsonRead::Parse(Fuzz::Text(data, size));
    if (!document || !document->is_object()) return 0;

    const Json own = *UserManager::I()->CurrentUser;
    UserManager::I()->CurrentUser = *document;
    SocialAccountData::SyncDataWithServerData();
    game.Step();
    UserManager::I()->CurrentUser = *document;
    SocialAccountData::PullPlayerDataFromServer();
    game.Step(2);
    UserManager::I()->CurrentUser = own;

    Fuzz::Check(GameData::GetCurrentLevel() >= 0, "the level fell below the first");
    for (const int balance : {GameData::GetGem(), GameData::GetHint(), GameData::GetFreeze(), GameData::GetMagnet(),
                              GameData::GetTimeBooster()}) {
        Fuzz::Check(balance >= 0, "a balance went negative");
    }
    return 0;
}
