#pragma once

#include <string>

#include "engine/core/RunStatics.h"
#include "engine/scene/Component.h"

namespace Platform {
class RemoteValues;
}

/// The settings that can be tuned from afar. Anyone may read them at any time: they hold their built-in defaults until
/// this component has fetched them, once per run, and never change after that. It outlives scene loads.
class RemoteConfigMgr final : public Engine::Component {
public:
    static constexpr char TIME_BETWEEN_2_INTERS_GAMEPLAY[] = "TimeBetween2IntersGameplay";
    static constexpr char TIME_BETWEEN_2_INTERS_GENERAL[] = "TimeBetween2IntersGeneral";
    static constexpr char COIN_TO_CONTINUE[] = "CoinToContinue";
    static constexpr char EVENT_OFFER[] = "EventOffer";
    static constexpr char CUSTOM_DATA[] = "CustomData";
    static constexpr char OPTIONLIMITCONTINUEVIDEO[] = "OptionLimitContinueVideo";
    static constexpr char SHOULD_SHOW_TIMER[] = "ShowTimer";
    static constexpr char ENABLE_COMBO[] = "EnableCombo";
    static constexpr char ENABLE_OFFERWALL[] = "EnableOfferwall";
    static constexpr char ADBREAK_OPTION[] = "AdBreakOption";
    static constexpr char AUDIO_ADS_START_LEVEL[] = "AudioAdsStartLevel";
    static constexpr char AUDIO_ADS_START_LEVEL_FROM[] = "AudioAdsStartLevelFrom";
    static constexpr char DYNAMIC_FLOOR[] = "AdmobDynamicFloor";
    static constexpr char CUSTOM_SEGMENT[] = "CustomSegment";

    /// The values of adBreakOption.
    enum AdBreak : int { NoAdBreak, InterstitialAdBreak, AudioAdBreak };

    /// Seconds between two interstitials, in a level and anywhere.
    static inline float timeBetween2IntersGameplay = 100;
    static inline float timeBetween2IntersGeneral = 30;
    static inline int coinToContinue = 100;
    static inline int optionLimitContinueVideo = 1;
    static inline std::string eventOffer;
    static inline std::string customData;
    static inline bool showTime = true;
    static inline bool enableCombo = true;
    static inline bool enableOfferwall = false;
    static inline int adBreakOption = InterstitialAdBreak;
    static inline bool audioAdsStartLevel = false;
    /// A level index. The remote value can raise it, never lower it.
    static inline int audioAdsStartLevelFrom = 4;
    static inline bool dynamicFloorEnable = false;
    static inline std::string dynamicFloorSegment;
    static inline std::string customSegment;

    /// The values are final; also after a fetch that failed.
    static inline bool isFinish = false;
    static inline const bool kept = Engine::RunStatics::Keep(
        timeBetween2IntersGameplay, timeBetween2IntersGeneral, coinToContinue, optionLimitContinueVideo, eventOffer,
        customData, showTime, enableCombo, enableOfferwall, adBreakOption, audioAdsStartLevel, audioAdsStartLevelFrom,
        dynamicFloorEnable, dynamicFloorSegment, customSegment, isFinish);

    /// Starts the offerwall, if it is enabled.
    static void UpdatePara();

private:
    void Awake() override;
    Engine::Routine Fetch();
    static void Read(const Platform::RemoteValues& remote);
    static void ReadDynamicFloor(const std::string& text);
    static void LogValues();
};
