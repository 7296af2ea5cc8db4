/*
 * Fetches the remote settings once and copies them into static fields that other code reads
 * directly. The routine waits for the cloud instance, hands over the built-in values as defaults,
 * fetches, and reads the result whether or not the fetch succeeded. It then raises isFinish, which
 * the loading screen polls, and starts what depends on the settings. Values that would do harm are
 * refused or corrected while reading.
 */
#include "services/startup/RemoteConfigMgr.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "events/GameEventManager.h"
#include "platform/cloud/CloudConnection.h"
#include "services/ads/OfferwallManager.h"
#include "services/framework/CloudInstance.h"

using namespace Engine;
using AFramework::CloudService::CloudInstance;

namespace {

// Built from the static fields themselves, so a default is changed in one place, the header. It
// must run before Read overwrites them.
Json Defaults() {
    using Config = RemoteConfigMgr;
    return {
        {Config::TIME_BETWEEN_2_INTERS_GAMEPLAY, Config::timeBetween2IntersGameplay},
        {Config::TIME_BETWEEN_2_INTERS_GENERAL, Config::timeBetween2IntersGeneral},
        {Config::COIN_TO_CONTINUE, Config::coinToContinue},
        {Config::SHOULD_SHOW_TIMER, Config::showTime},
        {Config::EVENT_OFFER, Config::eventOffer},
        {Config::ENABLE_COMBO, Config::enableCombo},
        {Config::OPTIONLIMITCONTINUEVIDEO, Config::optionLimitContinueVideo},
        {Config::ENABLE_OFFERWALL, Config::enableOfferwall},
        {Config::ADBREAK_OPTION, Config::adBreakOption},
        {Config::AUDIO_ADS_START_LEVEL, Config::audioAdsStartLevel},
        {Config::AUDIO_ADS_START_LEVEL_FROM, Config::audioAdsStartLevelFrom},
        {Config::CUSTOM_SEGMENT, Config::customSegment},
    };
}

}  // namespace

void RemoteConfigMgr::Awake() {
    // The loading screen gives up after a few seconds and activates the main scene, perhaps while
    // this fetch is still under way, so the object has to survive that change.
    Owner().KeepAcrossScenes();
    StartRoutine(Fetch());
}

Routine RemoteConfigMgr::Fetch() {
    Log::Info("RemoteConfigMgr: waiting for the cloud services");
    co_await Until([] { return CloudInstance::HasInstance(); });

    Platform::RemoteValues& remote = Platform::CloudConnection::Instance().Remote();
    const auto defaults = remote.SetDefaults(Defaults());
    co_await Finished(defaults);
    const auto fetch = remote.Fetch();
    co_await Finished(fetch);

    Log::Warning("{}", fetch.Succeeded() ? "Load Config Completed." : "Load Config Failed.");
    // Activated only after a successful fetch, and before Read, so that the reading below can see
    // the fetched values.
    if (fetch.Succeeded()) remote.Activate();
    Read(remote);
    // Raised only once Read is through, because SceneLoader takes it as leave to go on and readers
    // may then rely on the values.
    isFinish = true;
    LogValues();
    // Has to follow Read: enableOfferwall is false by default, so an earlier call would not start
    // the offerwall.
    UpdatePara();
    PMQGameEvent::GameEventManager::FetchConfig();
}

void RemoteConfigMgr::Read(const Platform::RemoteValues& remote) {
    timeBetween2IntersGameplay = float(remote.GetLong(TIME_BETWEEN_2_INTERS_GAMEPLAY));
    timeBetween2IntersGeneral = float(remote.GetLong(TIME_BETWEEN_2_INTERS_GENERAL));
    // A negative price would pay the player for continuing, so it is refused and the price stays as it was.
    if (const auto price = remote.GetLong(COIN_TO_CONTINUE); price >= 0) {
        coinToContinue = Narrow(price);
    } else {
        Log::Warning("A continue cannot cost {} coins; it stays at {}.", price, coinToContinue);
    }
    eventOffer = remote.GetString(EVENT_OFFER);
    showTime = remote.GetBool(SHOULD_SHOW_TIMER);
    customData = remote.GetString(CUSTOM_DATA);
    enableCombo = remote.GetBool(ENABLE_COMBO);
    optionLimitContinueVideo = Narrow(remote.GetLong(OPTIONLIMITCONTINUEVIDEO));
    enableOfferwall = remote.GetBool(ENABLE_OFFERWALL);
    adBreakOption = Narrow(remote.GetLong(ADBREAK_OPTION));
    // Anything outside 0 to 2 becomes an interstitial break: a remote 7 or -1 gives 1.
    if (adBreakOption < NoAdBreak || adBreakOption > AudioAdBreak) adBreakOption = InterstitialAdBreak;
    audioAdsStartLevel = remote.GetBool(AUDIO_ADS_START_LEVEL);
    // With the built-in 4, a remote 2 leaves 4 and a remote 9 gives 9.
    audioAdsStartLevelFrom = std::max(audioAdsStartLevelFrom, Narrow(remote.GetLong(AUDIO_ADS_START_LEVEL_FROM)));
    ReadDynamicFloor(remote.GetString(DYNAMIC_FLOOR));
    customSegment = remote.GetString(CUSTOM_SEGMENT);
}

void RemoteConfigMgr::ReadDynamicFloor(const std::string& text) {
    if (text.empty()) return;
    // Text that does not parse becomes a JSON null, which fails the object check below, so one
    // warning covers both cases and the two fields keep their values.
    const Json floor = JsonRead::Parse(text).value_or(nullptr);
    if (!floor.is_object()) return Log::Warning("The dynamic-floor JSON failed: it is not an object.");
    dynamicFloorEnable = JsonRead::Bool(floor, "enable");
    dynamicFloorSegment = JsonRead::String(floor, "segment");
}

void RemoteConfigMgr::LogValues() {
    Log::Info("enableCombo: {}", enableCombo);
    Log::Info("optionLimitContinueVideo: {}", optionLimitContinueVideo);
    Log::Info("adBreakOption: {}", adBreakOption);
    Log::Info("audioAdsStartLevel: {}", audioAdsStartLevel);
    Log::Info("audioAdsStartLevelFrom: {}", audioAdsStartLevelFrom);
    Log::Info("dynamicFloorEnable: {}", dynamicFloorEnable);
    Log::Info("dynamicFloorSegment: {}", dynamicFloorSegment);
    Log::Info("customSegment: {}", customSegment);
}

void RemoteConfigMgr::UpdatePara() {
    if (enableOfferwall) OfferwallManager::I().Init();
}
