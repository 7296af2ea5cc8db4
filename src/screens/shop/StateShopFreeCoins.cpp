/*
 * Runs the shop's two sources of free coins: one that opens again after a wait, and one earned
 * with a video. A click pays at once or starts the video; the update methods bring the buttons and
 * texts into line with the stored time and count.
 */
#include "screens/coins/FreeCoinVideos.h"
#include "screens/common/TimeFromEventHelper.h"
#include "screens/shop/StateShop.h"
#include "services/ads/AdsManager.h"

using namespace Engine;
using AFramework::Ads::AdsManager;

namespace {

constexpr int freeCoinHours = 6;

}  // namespace

void StateShop::OnFree() {
    Bundles::FreeCoins.Grant();
    DoAnimIncreaseGem(Bundles::FreeCoins.coins, false);
}

void StateShop::OnFreeClicked() {
    OnFree();
    TimeFromEventHelper::OnEventExecute(FREE_COIN_KEY);
}

// The countdown is six hours less the time since the last coin: two hours after it, four are left.
void StateShop::UpdateFreeCoins() {
    const bool isReady = TimeFromEventHelper::MeetConditionToExecuteNextEvent(FREE_COIN_KEY, freeCoinHours);
    const TimeSpan wait = TimeSpan::FromHours(freeCoinHours) - TimeFromEventHelper::TimeFromEvent(FREE_COIN_KEY);
    FreeReward->interactable = isReady;
    FreeCoinTimeText->text = isReady ? "GET" : wait.ClockText();
}

void StateShop::OnVideoClicked() {
    FreeCoinVideos::Watch(WhileAlive([this] { DoAnimIncreaseGem(FreeCoinVideos::reward, false); }));
}

void StateShop::UpdateVideoCoinCount() {
    VideoCoinCount->text = std::to_string(FreeCoinVideos::Left());
}

void StateShop::UpdateVideoCoins() {
    // Comes first, so that a count renewed just now is shown and enables the button in the same
    // pass.
    FreeCoinVideos::RenewIfDue();
    UpdateVideoCoinCount();
    const bool anyLeft = FreeCoinVideos::Left() > 0;
    VideoReward->interactable = anyLeft && AdsManager::I().IsRewardAvailable();
    VideoCoinCount->Owner().Parent()->SetActive(anyLeft);
    VideoImage->SetActive(anyLeft);
    VideoTimeText->Owner().SetActive(!anyLeft);
    if (!anyLeft) VideoTimeText->text = FreeCoinVideos::Countdown();
}
