/*
 * Connects the event framework to the game. On waking it registers itself as the host, and from
 * then on the calls made through GameEventExtensions arrive here and go on to the game data, the
 * tracking, the ads or the restore panel, which serves as the loading panel.
 */
#include "events/game/CustomGameEventDelegate.h"

#include "common/JsonRead.h"
#include "engine/core/TextForms.h"
#include "events/GameEventManager.h"
#include "level/data/GameData.h"
#include "screens/overlay/RestorePanel.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BannerCalculator.h"
#include "services/analytics/TrackingManager.h"

namespace PMQGameEvent {

using namespace Engine;
using AFramework::Ads::AdsManager;
using AFramework::Analytics::TrackingManager;

namespace {

// Maps a reward's name to the function that adds it. Names must match exactly, including case,
// which is why gems have two rows; a name without a row grants nothing here.
constexpr std::pair<std::string_view, void (*)(int)> grants[] = {
    {"C", GameData::IncreaseGem},    {"c", GameData::IncreaseGem},    {"H", GameData::IncreaseHint},
    {"F", GameData::IncreaseFreeze}, {"M", GameData::IncreaseMagnet}, {"E", GameData::IncreaseTimeBooster},
};

}  // namespace

void CustomGameEventDelegate::Awake() {
    // Until this has run the slot may be empty, which is why the manager puts off granting
    // leftover rewards by a frame.
    GameEventManager::Delegate = this;
}

int CustomGameEventDelegate::GetCurrentLevel() {
    return GameData::GetCurrentLevel();
}

void CustomGameEventDelegate::TrackEvent(const std::string& eventName, const Json& parameters) {
    if (parameters.is_null()) {
        Log::Info("IGameEventManager.TrackEvent: {} without parameters", eventName);
        TrackingManager::I().TrackEvent(eventName);
    } else {
        Log::Info("IGameEventManager.TrackEvent: {} with parameters: {}", eventName, JsonRead::Dump(parameters));
        TrackingManager::I().TrackEvent(eventName, Platform::EventParameters::FromJson(parameters));
    }
}

void CustomGameEventDelegate::OnGetRewards(const RewardAmounts& rewards) {
    for (const auto& [name, amount] : rewards) {
        for (const auto& [word, increase] : grants) {
            // For example, "H" with 3 calls IncreaseHint(3), while "H" with 0 or less is skipped.
            if (name == word && amount > 0) increase(Narrow(amount));
        }
    }
    // Raised once after the whole list, so listeners find every amount added. It is raised even if
    // nothing matched.
    onRewardsGranted.Raise();
}

void CustomGameEventDelegate::SetEnableBannerAds(bool enable) {
    Log::Info("IGameEventManager.SetEnableBannerAds {}", TextForms::BoolText(enable));
    // The background may be absent from the scene, so it is tested before use; the banner itself
    // is switched either way.
    const auto background = BannerCalculator::I();
    if (enable) {
        AdsManager::I().ShowBanner();
        if (background) background->ShowBannerBackgroud();
    } else {
        AdsManager::I().HideBanner();
        if (background) background->HideBannerBackground();
    }
}

void CustomGameEventDelegate::ShowLoadingPanel(const std::string& message) {
    RestorePanel::I().Show(message);
}

void CustomGameEventDelegate::HideLoadingPanel() {
    RestorePanel::I().InstantHide();
}

}  // namespace PMQGameEvent
