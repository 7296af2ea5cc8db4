/*
 * Decides when an ad may interrupt play. Each match that leaves toys on the board leads to
 * CheckAdBreak, which asks this class's timer, the general one in StateManager and the state of
 * the board before it shows anything. The start of a level and the return to the app have rules of
 * their own. An interstitial after a match keeps disableTouch set until its callback.
 */
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ClockController.h"
#include "level/states/StateManager.h"
#include "services/ads/AdBreakCountDown.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameEventLog.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;
using AFramework::Ads::AdsManager;

namespace {

enum AdBreakOption { Interstitial = 1, AudioIcon = 2 };

// A player this close to the end of a level is not interrupted.
constexpr std::size_t lastToys = 6;
constexpr float lastSeconds = 30;

}  // namespace

bool GameManager::CanShowIntersGame() const {
    return intersTimeCounter > RemoteConfigMgr::timeBetween2IntersGameplay;
}

// Both limits are exclusive: 8 toys with 31 seconds left pass, while 6 toys or exactly 30 seconds
// do not. Touch must be on, so the callback in CheckAdBreak does not turn on what something else
// had turned off beforehand.
bool GameManager::BasicCheckCanShowInterWhenMatch() const {
    return dragableObjects.size() > lastToys && ClockController->RemainTime() > lastSeconds && !disableTouch;
}

void GameManager::ResetInterTimeCounter(bool anim) {
    intersTimeCounter = 0;
    StateManager::I().ResetInterGeneralTimerCounter();
    if (AdBreakCountDown) AdBreakCountDown->ResetAll(anim);
}

void GameManager::CheckAdBreak() {
    if (!CanShowIntersGame() || !StateManager::I().CanShowInterGeneral() || !BasicCheckCanShowInterWhenMatch()) return;
    if (RemoteConfigMgr::adBreakOption == Interstitial) {
        disableTouch = true;
        AdsManager::I().ShowInterstitial(WhileAlive([this](bool) { disableTouch = false; }), "Match", false);
    } else if (RemoteConfigMgr::adBreakOption == AudioIcon) {
        ResetInterTimeCounter(true);
        AdsManager::I().ShowAudioAdsIcon(WhileAlive([this](bool) { ResetInterTimeCounter(true); }), "Match");
    }
}

void GameManager::ShowAudioAdsIconStartLevel() {
    if (!std::exchange(skipSessionBegin, true)) return;
    // The configured level counts from 1 and currentLevel from 0: a setting of 5 lets the icon in
    // from index 4.
    if (!RemoteConfigMgr::audioAdsStartLevel || currentLevel < RemoteConfigMgr::audioAdsStartLevelFrom - 1) return;
    AdsManager::I().ShowAudioAdsIcon(WhileAlive([this](bool) { ResetInterTimeCounter(true); }), "start_level");
}

// Whatever sends the player out of the app on purpose clears the flag, so that coming back is no new session.
void GameManager::OnReturnToApp() {
    AdsManager& ads = AdsManager::I();
    // The exchange sets a cleared flag again, so it excuses one return only.
    if (!std::exchange(GameEventLog::sessionFlag, true) || ads.IsAdsRemoved()) return;
    ads.RemoveAudioAdsIcon();
    GameData::IncreaseSession();
    ads.ShowInterstitial([](bool shown) { Log::Info("SplashAd: {}", shown); }, "SplashAd", false);
}
