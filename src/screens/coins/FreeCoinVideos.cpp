/*
 * Counts the day's coin videos in the settings and lets TimeFromEventHelper tell when a new day
 * has come. Left does not look at the day, so RenewIfDue has to run before it.
 */
#include "screens/coins/FreeCoinVideos.h"

#include "engine/core/Numbers.h"
#include "engine/storage/Settings.h"
#include "level/data/GameData.h"
#include "screens/common/TimeFromEventHelper.h"
#include "services/ads/AdsManager.h"

namespace FreeCoinVideos {

using namespace Engine;

int Left() {
    return SaturatingSubtract(perDay, Settings::GetInt(VIDEO_COIN_COUNT));
}

void RenewIfDue() {
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(VIDEO_COIN_KEY, nullptr))
        Settings::Delete(VIDEO_COIN_COUNT);
}

std::string Countdown() {
    return TimeFromEventHelper::TimeToNewDay(VIDEO_COIN_KEY).ClockText();
}

void Watch(Action onPaid) {
    const auto onEnd = [onPaid](bool rewarded) {
        if (!rewarded) return;
        GameData::IncreaseGem(reward);
        TimeFromEventHelper::OnEventExecute(VIDEO_COIN_KEY);
        Settings::AddInt(VIDEO_COIN_COUNT, 1);
        // Comes last, so the callback already sees the new balance and the new count.
        onPaid();
    };
    AFramework::Ads::AdsManager::I().ShowRewardVideo(onEnd, "FreeCoinShop");
}

}  // namespace FreeCoinVideos
