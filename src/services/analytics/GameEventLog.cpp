#include "services/analytics/GameEventLog.h"
#include "engine/core/RunStatics.h"

#include "engine/core/Log.h"
#include "engine/core/TextForms.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/analytics/CloudAnalytics.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;
using namespace AFramework::Analytics;
using Standard = Platform::AnalyticsService;

namespace {

bool isLogedTap = false;
bool isLogedDrag = false;
const bool kept = RunStatics::Keep(isLogedTap, isLogedDrag);

std::string LevelName(int index) {
    return std::to_string(std::int64_t(index) + 1);
}

/// After a clear the stored level has moved on, and the level manager's has not.
std::string PlayedLevelName() {
    const Handle<GameManager> manager = Engine::Singleton<GameManager>::I();
    return LevelName(manager ? manager->currentLevel : GameData::GetCurrentLevel());
}

}  // namespace

void GameEventLog::TrackEventLevelStart(const std::optional<std::string>& placement) {
    Parameters parameters{{Standard::levelNameParameter, LevelName(GameData::GetCurrentLevel())},
                          {"param_coin", GameData::GetGem()}};
    if (placement) parameters["param_placement"] = *placement;
    CloudAnalytics::Track(Standard::levelStartEvent, parameters);
}

void GameEventLog::TrackEventLevelEnd(bool success, float time, const std::optional<std::string>& placement) {
    Log::Info("TrackEventLevelEnd: {} param_time: {}", TextForms::BoolText(success), time);
    Parameters parameters{{Standard::levelNameParameter, PlayedLevelName()},
                          {"param_coin", GameData::GetGem()},
                          {"param_time", time},
                          {Standard::successParameter, TextForms::BoolText(success)}};
    if (!success && placement) parameters["param_placement"] = *placement;
    CloudAnalytics::Track(Standard::levelEndEvent, parameters);
}

void GameEventLog::TrackEventOffer(int offer) {
    TrackingManager::I().TrackEvent("EVENT_OFFER", "offer", fmt::format("special_{}", offer));
}

void GameEventLog::InAppPurchaseEvent(const std::string& productName, const std::string& productId, float price,
                                      const std::string& currency, float value) {
    CloudAnalytics::Track("iap_sdk", {{"product_id", productId},
                                      {"product_name", productName},
                                      {Standard::priceParameter, price},
                                      {Standard::currencyParameter, currency},
                                      {"quantity", 1},
                                      {Standard::valueParameter, value},
                                      {Standard::levelNameParameter, PlayedLevelName()},
                                      {"param_coin", GameData::GetGem()}});
}

void GameEventLog::LogOnWatchVideoToPlayOn(bool isRewarded) {
    CloudAnalytics::Track("video_to_play_on", {{"is_rewarded", fmt::format("{}", isRewarded)}});
}

void GameEventLog::LogOnWatchVideoToUnlockSkin(bool isRewarded, const std::string& skinName) {
    CloudAnalytics::Track("video_to_unlock_skin",
                          {{"is_rewarded", fmt::format("{}", isRewarded)}, {"skin_name", skinName}});
}

void GameEventLog::LogUnlockSkin(int value) {
    CloudAnalytics::Track(fmt::format("user_unlock_{}_skins", value));
}

void GameEventLog::LogStartAdbreak() {
    CloudAnalytics::Track("start_ad_break");
}

void GameEventLog::LogFinishAdbreak() {
    CloudAnalytics::Track("finish_ad_break");
}

void GameEventLog::LogCanShowSplashAd() {
    CloudAnalytics::Track("can_show_splash_ad");
}

void GameEventLog::LogUseTap() {
    if (!std::exchange(isLogedTap, true)) CloudAnalytics::Track("user_tap");
}

void GameEventLog::LogUseDrag() {
    if (!std::exchange(isLogedDrag, true)) CloudAnalytics::Track("user_drag");
}
