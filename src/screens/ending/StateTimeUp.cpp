/*
 * Runs the popup that offers to continue a level that ran out of time or room. OnEnter decides
 * once whether to offer a video; otherwise it shows the coin price beside ways to earn coins, and
 * hides the banner. Paying or watching ends in ContinueLevel, while giving up leads past the lost
 * stars and an interstitial to the Fail popup. Update keeps the video buttons and the offerwall
 * panel current while the canvas is on. IsTimeUp is static and must be set before the opening,
 * since both the display and the analytics read it.
 */
#include "screens/ending/StateTimeUp.h"

#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ClockController.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/chests/PendingReward.h"
#include "screens/coins/CoinPart.h"
#include "screens/coins/FreeCoinVideos.h"
#include "screens/common/OfferwallButton.h"
#include "screens/common/TimeFromEventHelper.h"
#include "screens/ending/LevelExit.h"
#include "screens/overlay/RestorePanel.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BannerCalculator.h"
#include "services/ads/OfferwallManager.h"
#include "services/analytics/CloudAnalytics.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;
using AFramework::Ads::AdsManager;
using AFramework::Analytics::TrackingManager;

namespace {

/// How ads and analytics know this popup.
constexpr char location[] = "MoreTime";
constexpr std::array reportedOpenings{5, 7, 9, 10, 12, 15, 17, 18, 20, 22, 25};
constexpr std::array reportedContinues{2, 4, 6, 8, 10};

constexpr float noThanksWait = 2;
constexpr float noThanksFade = 0.3f;
/// So that a double tap does not skip the lost stars.
constexpr float noThanksRest = 0.3f;
constexpr float lostStarsFirstHeight = 0.8f;
constexpr float lostStarsTime = 0.5f;

void TrackLoss() {
    const GameManager& game = GameManager::I();
    // Time used, not time left: with 180 seconds allowed and 30 remaining, 150 is reported.
    const float timeSpent = GameManager::GetTimeByLevel(game.currentLevel) - game.ClockController->RemainTime();
    if (!StateTimeUp::IsTimeUp) TrackingManager::I().TrackEvent("OutOfBox", "Level", std::to_string(game.currentLevel));
    GameEventLog::TrackEventLevelEnd(false, timeSpent, StateTimeUp::IsTimeUp ? "time_up" : "out_of_box");
}

void CountOpening() {
    // The count is stored and so runs on across launches. The seventh opening reports TimeUp_7,
    // the eighth nothing.
    const int count = Settings::AddInt("TimeUpCount", 1);
    if (!std::ranges::count(reportedOpenings, count)) return;
    const std::string event = fmt::format("TimeUp_{}", count);
    TrackingManager::I().TrackEvent(event);
    TrackingManager::I().TrackLimitedEvent(event);
}

/// Begins a new day's count, too.
bool MayContinueForVideo() {
    const int limit = RemoteConfigMgr::optionLimitContinueVideo;
    // A limit of zero or less switches the offer off before the stored count is touched.
    if (limit <= 0) return false;
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(StateTimeUp::FREE_CONTINUE, nullptr)) {
        Settings::SetInt(StateTimeUp::FREE_CONTINUE_COUNT, 0);
    }
    // A limit of 3 admits counts 0 to 2, and then only with an ad at hand.
    return Settings::GetInt(StateTimeUp::FREE_CONTINUE_COUNT) < limit && AdsManager::I().IsRewardAvailable();
}

}  // namespace

// ---- Opening and closing

void StateTimeUp::OnEnter(bool isAnim) {
    AdsManager::I().RemoveAudioAdsIcon();
    // A stretch still running would raise the height again after the reset. Zero also tells
    // OnNoThanksClicked that the lost stars have not been shown in this opening.
    Tweens::Kill(*SadStarparent);
    SadStarparent->rect.sizeDelta.y = 0;
    TimeUpPart->SetActive(IsTimeUp);
    NoMovePart->SetActive(!IsTimeUp);
    UpdateVideoCoinCount();
    for (const auto& price : TextCoinToContinues) price->text = std::to_string(RemoteConfigMgr::coinToContinue);
    ShowContent();
    GameState::OnEnter(isAnim);

    TrackLoss();
    ShowOptions(MayContinueForVideo());
    HoldBackNoThanks();
    UpdateCoinText();
    CountOpening();

    // OpenOfferwall leaves the busy overlay up, so it is taken down here whether the wall appears
    // or fails. The subscriptions are held from entering to leaving.
    const auto endWait = [] { RestorePanel::I().InstantHide(); };
    onOWShow = OfferwallManager::I().onOWShow.Subscribe(endWait);
    onOWShowFailed = OfferwallManager::I().onOWShowFailed.Subscribe(endWait);
}

void StateTimeUp::OnExit(bool isAnim) {
    // Brings back the banner that ShowOptions hides when it offers no video.
    AdsManager::I().ShowBanner();
    if (const auto banner = BannerCalculator::I()) banner->ShowBannerBackgroud();
    GameState::OnExit(isAnim);
    FadeContentOut();
    onOWShow = {};
    onOWShowFailed = {};
}

void StateTimeUp::ShowOptions(bool withVideo) {
    FreePart->SetActive(withVideo);
    CoinPart->SetActive(!withVideo);
    VideoReward->Owner().SetActive(!withVideo);
    panelEarnFreeGolds->SetActive(false);
    BackgroundRectTransform->rect.sizeDelta = withVideo ? TimeUpPartSizedeltaFull : TimeUpPartSizedeltaNotFull;
    BackgroundRectTransform->SetAnchoredPosition(withVideo ? FullPos : NotFullPos);
    if (withVideo) return;
    AdsManager::I().HideBanner();
    if (const auto banner = BannerCalculator::I()) banner->HideBannerBackground();
}

void StateTimeUp::HoldBackNoThanks() {
    // A wait or fade left from an earlier opening would bring the button back before the new wait
    // is over.
    noThanksDelay.Kill();
    Tweens::Kill(*NoThanksCanvasgroup);
    NoThanksCanvasgroup->alpha = 0;
    NoThanksCanvasgroup->blocksRaycasts = false;
    noThanksDelay = Tweens::After(*this, noThanksWait, [this] {
        // Taps count from the start of the fade, not from its end.
        NoThanksCanvasgroup->blocksRaycasts = true;
        Tweens::Fade(*NoThanksCanvasgroup, 1, noThanksFade);
    });
}

void StateTimeUp::Update() {
    if (!Canvas().IsEnabled()) return;
    // An ad can become available or go while the popup is open, so this is asked each frame.
    // UpdateButtonFreeCoin must come later, because it switches VideoReward off when no free
    // videos are left and this line would switch it on again.
    VideoReward->interactable = VideoContinue->interactable = AdsManager::I().IsRewardAvailable();
    FreeCoinVideos::RenewIfDue();
    UpdateButtonFreeCoin();
}

// ---- Continuing

void StateTimeUp::OnCoinClicked() {
    const int price = RemoteConfigMgr::coinToContinue;
    // A player with too few coins gets the shop and pays nothing; exactly the price is enough.
    if (GameData::GetGem() < price) return StateManager::I().LoadPopup("Shop");
    const int change = SaturatingSubtract(0, price);
    GameData::IncreaseGem(change);
    // Until the level goes on (GameManager::OnContinue), a kill gives the coins back at the next start.
    PendingReward::Continue.Add({.coins = price});
    TrackingManager::I().TrackEvent("CoinContinue");
    // The level goes on when Balance calls back, but the continue is counted at once.
    Balance->IncreaseGemAndCallAction(change, [this] { ContinueLevel(); });
    OnContinue();
}

void StateTimeUp::OnVideoRewardClicked() {
    const auto onEnd = [this](bool rewarded) {
        // Without the reward nothing changes: the popup stays and the day's count is not used up.
        if (!rewarded) return;
        ContinueLevel();
        // Must be tested before the count is raised. Only the first video of a count starts the
        // timer, so the next reset is measured from that one and not from the latest.
        if (Settings::GetInt(FREE_CONTINUE_COUNT) == 0) TimeFromEventHelper::OnEventExecute(FREE_CONTINUE);
        Settings::AddInt(FREE_CONTINUE_COUNT, 1);
        OnContinue();
    };
    AdsManager::I().ShowRewardVideo(WhileAlive(onEnd), location);
}

void StateTimeUp::ContinueLevel() {
    StateManager::I().ExitPopUp();
    GameManager::I().OnContinue();
    AudioSystem::playEffect("Update Cut", 1);
}

void StateTimeUp::OnContinue() {
    const int count = Settings::AddInt("ContinueCount", 1);
    if (std::ranges::count(reportedContinues, count))
        TrackingManager::I().TrackEvent(fmt::format("Continue_{}", count));
}

// ---- Giving up

void StateTimeUp::OnNoThanksClicked() {
    const int stars = StateManager::I().StateGame->StarCount;
    // With stars to lose, the first tap shows them and the second one leaves, as the height is no
    // longer zero by then. Without stars the first tap leaves.
    if (stars > 0 && SadStarparent->rect.sizeDelta.y == 0) return ShowLostStars(stars);
    LevelExit::AfterInterstitial("GameOver", [] {
        // AfterInterstitial needs the top popup closed, and it has to happen before Fail is
        // loaded, or Fail itself would be closed.
        StateManager::I().ExitPopUp();
        StateManager::I().LoadPopup("Fail");
    });
}

void StateTimeUp::ShowLostStars(int stars) {
    AudioSystem::playEffect("GameOver", 1);
    SadStarQuantity->text = std::to_string(stars);
    Vec2& size = SadStarparent->rect.sizeDelta;
    // Set at once, not by the tween, so that the height already marks the stars as shown. A full
    // height of 100 starts at 80, and the ease overshoots before it settles.
    size.y = lostStarsFirstHeight * SadStarParentHeight;
    Tweens::SizeDelta(SadStarparent, {size.x, SadStarParentHeight}, lostStarsTime).Eased(Ease::OutBack);
    NoThanksCanvasgroup->blocksRaycasts = false;
    noThanksDelay = Tweens::After(*this, noThanksRest, [this] { NoThanksCanvasgroup->blocksRaycasts = true; });
}

// ---- Earning coins

void StateTimeUp::UpdateCoinText() {
    Balance->UpdateCoinText();
}

void StateTimeUp::DoAnimIncreaseGem(int volume) {
    Balance->DoAnimIncreaseGem(volume);
}

void StateTimeUp::UpdateVideoCoinCount() {
    VideoCoinCount->text = std::to_string(FreeCoinVideos::Left());
}

void StateTimeUp::UpdateButtonFreeCoin() {
    const bool hasVideos = FreeCoinVideos::Left() > 0;
    UpdateVideoCoinCount();
    VideoCoinCount->Owner().Parent()->SetActive(hasVideos);
    VideoTimeText->Owner().SetActive(!hasVideos);
    ActivePart->SetActive(hasVideos);
    InactivePart->SetActive(!hasVideos);
    // While free videos remain, the offerwall panel gives way to them.
    if (hasVideos) return panelEarnFreeGolds->SetActive(false);

    VideoReward->interactable = false;
    VideoTimeText->text = FreeCoinVideos::Countdown();
    // Update comes here each frame. The test for an active panel lets the steps below run once
    // when the panel opens, and so reports one view instead of one per frame.
    if (!RemoteConfigMgr::enableOfferwall || !CoinPart->IsActive() || panelEarnFreeGolds->IsActive()) return;
    panelEarnFreeGolds->SetActive(true);
    BackgroundRectTransform->SetAnchoredPosition(NotFullPosOW);
    AFramework::Analytics::CloudAnalytics::Track("OfferWall_View", {{"location", location}});
}

void StateTimeUp::OnVideoClicked() {
    FreeCoinVideos::Watch(WhileAlive([this] {
        DoAnimIncreaseGem(FreeCoinVideos::reward);
        UpdateVideoCoinCount();
    }));
}

void StateTimeUp::OnVideo() {
    GameData::IncreaseGem(FreeCoinVideos::reward);
    DoAnimIncreaseGem(FreeCoinVideos::reward);
}

void StateTimeUp::OnOWClicked() {
    // Uses the same location as OfferWall_View, so views and clicks of this popup can be compared.
    OpenOfferwall(location);
}
