/*
 * Signs the player in to the games service and sends scores to it. Both ways of signing in go
 * through SignInWith, which records the outcome in GameData; Start and ShowLeaderboardsUI read
 * that record to decide what to do.
 */
#include "services/GameServicesMgr.h"

#include "engine/resources/Assets.h"
#include "level/data/GameData.h"
#include "platform/games/GamesService.h"

using Platform::GamesService;

namespace {

void SignInWith(GamesService::Prompt prompt) {
    auto* service = GamesService::Installed();
    // A device without the service counts as not signed in, so an old success does not stay on
    // record there.
    if (!service) return GameData::NotLoginLB();
    service->SignIn(prompt, [](bool signedIn) { signedIn ? GameData::LoginLB() : GameData::NotLoginLB(); });
}

}  // namespace

void GameServicesMgr::Start() {
    Owner().KeepAcrossScenes();
    if (auto* service = GamesService::Installed()) service->Activate();
    // Tried only after an earlier success, and without a prompt.
    if (GameData::IsLoginedLB()) SignIn();
}

void GameServicesMgr::SignIn() {
    SignInWith(GamesService::Prompt::Never);
}

void GameServicesMgr::SignIn01() {
    SignInWith(GamesService::Prompt::IfNeeded);
}

void GameServicesMgr::ShowLeaderboardsUI() {
    auto* service = GamesService::Installed();
    if (!service || !GameData::IsLoginedLB()) return SignIn01();
    service->ShowLeaderboards();
}

void GameServicesMgr::PostTotalLevel(std::int64_t totalLevel) {
    AddScoreToLeaderboard(Engine::Assets::SettingText("gamesService.totalLevelLeaderboard"), totalLevel);
}

void GameServicesMgr::AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score) {
    auto* service = GamesService::Installed();
    if (service && score > 0) service->ReportScore(leaderboardId, score);
}
