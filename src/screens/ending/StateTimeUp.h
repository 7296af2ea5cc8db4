#pragma once

#include "engine/core/RunStatics.h"
#include "level/states/GameState.h"

class CoinPart;

/// Offers to continue a lost level, for coins or, a few times a day, for a video. Declining leads to the fail popup.
class StateTimeUp final : public GameState {
public:
    /// The first video continue of the day, and how many there have been since.
    static constexpr char FREE_CONTINUE[] = "dailyFree";
    static constexpr char FREE_CONTINUE_COUNT[] = "dailyFreeCount";

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    void UpdateCoinText();
    void UpdateVideoCoinCount();
    /// Only animates: the coins have been added.
    void DoAnimIncreaseGem(int volume);
    /// Counts a continue.
    static void OnContinue();

    void OnCoinClicked();
    /// Continues for a video.
    void OnVideoRewardClicked();
    void OnNoThanksClicked();
    /// Earns coins with a video.
    void OnVideoClicked();
    /// A video's coins, without the video.
    void OnVideo();
    void OnOWClicked();

    /// The clock ran out; otherwise the holder is full.
    static inline bool IsTimeUp = false;
    static inline const bool kept = Engine::RunStatics::Keep(IsTimeUp);

    /// The title and picture of each way to lose.
    Engine::Handle<Engine::Object> TimeUpPart, NoMovePart;
    /// The choice between coins and a video, and the one with coins alone.
    Engine::Handle<Engine::Object> FreePart, CoinPart;
    std::vector<Engine::Handle<Engine::Text>> TextCoinToContinues;
    Engine::Handle<::CoinPart> Balance;
    Engine::Handle<Engine::Button> VideoContinue;

    /// The button for free coins, and its faces with and without videos left.
    Engine::Handle<Engine::Button> VideoReward;
    Engine::Handle<Engine::Object> ActivePart, InactivePart;
    /// Its parent is the badge.
    Engine::Handle<Engine::Text> VideoCoinCount;
    Engine::Handle<Engine::Text> VideoTimeText;
    Engine::Handle<Engine::Object> panelEarnFreeGolds;

    Engine::Handle<Engine::CanvasGroup> NoThanksCanvasgroup;
    /// Unfolds to show the stars that giving up would cost.
    Engine::Handle<Engine::Object> SadStarparent;
    Engine::Handle<Engine::Text> SadStarQuantity;
    float SadStarParentHeight = 0;

    /// The frame: "full" with two options, "not full" with one, and moved up for the offerwall.
    Engine::Handle<Engine::Object> BackgroundRectTransform;
    Engine::Vec2 TimeUpPartSizedeltaFull{0}, TimeUpPartSizedeltaNotFull{0};
    Engine::Vec2 FullPos{0}, NotFullPos{0}, NotFullPosOW{0};

private:
    void Update() override;
    void UpdateButtonFreeCoin();
    void ShowOptions(bool withVideo);
    void HoldBackNoThanks();
    void ShowLostStars(int stars);
    void ContinueLevel();

    Engine::Tween noThanksDelay;
    Engine::Subscription onOWShow, onOWShowFailed;
};

void LayOutTimeUp(Engine::Object& root);
