/*
 * Draws one reward cell and turns its clicks into a message or a claim. InitData stores the stage
 * and a plain pointer to the reward, then picks the chest or the single look. The state arrives
 * later through ShowState, which decides whether the lock, the claimed mark or the claim button
 * shows, and OnRewardClicked acts on that same state. ClaimFrom marks the stored entry first, then
 * starts the burst, saves and refreshes the rows.
 */
#include "matchpass/views/MissionPassRewardView.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/MissionPassUtilities.h"
#include "matchpass/panels/MissionPassMessage.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"
#include "matchpass/views/MissionPassBonusBank.h"
#include "matchpass/views/PassArt.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;

namespace {

constexpr float markSeconds = 0.2f;
constexpr float markDelay = 0.2f;
constexpr int stagesPerChest = 5;
constexpr int chestPictures = 6;

Sprite SpriteNamed(const std::string& name) {
    const auto* sprites = PassSprites();
    return sprites ? sprites->GetSpriteByName(name) : Sprite();
}

void Toggle(const Handle<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void MissionPassRewardView::InitData(std::shared_ptr<MissionPassCheckPoint> stage, const MissionPassReward* reward,
                                     int index) {
    // Back to None, so that the first state for the new stage is applied even if the cell showed
    // the same one before.
    rewardState = RewardState::None;
    checkPoint = std::move(stage);
    missionPassReward = reward;
    checkPointIndex = index;
    InitUI();
}

void MissionPassRewardView::InitUI() {
    if (!missionPassReward) return;
    const bool isChest = missionPassReward->IsChest();
    Toggle(singleReward, !isChest);
    Toggle(chestReward, isChest);
    Toggle(imageXSign, false);
    UpdateReward(isChest);
}

void MissionPassRewardView::UpdateReward(bool isChest) {
    if (isChest) {
        if (chestRewardIcon) ShowPicture(*chestRewardIcon, GetChestIcon());
        // Without a record the lock stays as it was; ShowState sets it later from the state.
        if (const auto record = Holder::UserProgress) Toggle(lockIcon, !record->isActivePass);
        return;
    }
    // A single cell shows only the first reward, and the list must not be empty.
    const RewardData& reward = missionPassReward->GetRewards().front();
    if (singleRewardQuantity) {
        singleRewardQuantity->text = fmt::format("+{}", reward.Quantity);
        // A quantity of 0 hides the label, so that no +0 appears.
        Toggle(Handle<Object>(singleRewardQuantity->Owner()), reward.Quantity != 0);
    }
    Log::Info("{}", reward.RewardType.ToString());
    if (singleRewardIcon) ShowPicture(*singleRewardIcon, SpriteNamed(reward.RewardType.RewardName));
    Toggle(lockIcon, false);
}

const std::vector<RewardData>* MissionPassRewardView::GetRewards() const {
    return missionPassReward ? &missionPassReward->GetRewards() : nullptr;
}

void MissionPassRewardView::PlayAnimation() {
    for (const auto& blink : blinkEffects)
        if (blink) blink->PlayAnimation();
}

void MissionPassRewardView::StopAnimation() {
    for (const auto& blink : blinkEffects)
        if (blink) blink->StopAnimation();
}

void MissionPassRewardView::SetEmpty() {
    // With the pointer cleared the row's claim checks pass this cell over, and the None state
    // below makes a click do nothing.
    missionPassReward = nullptr;
    Toggle(imageXSign, true);
    for (const auto& part : {singleReward, chestReward, lockIcon, claimedIcon, buttonClaim}) Toggle(part, false);
    rewardState = RewardState::None;
}

void MissionPassRewardView::ShowObject(Handle<Object> object, float delay) {
    if (!object) return;
    // A HideObject still running would shrink the object again and switch it off at its end.
    Tweens::Kill(*object);
    object->SetScale(0);
    object->SetActive(true);
    Tweens::Scale(*object, 1, markSeconds).Eased(Ease::OutBack).Delayed(delay);
}

void MissionPassRewardView::HideObject(Handle<Object> object, float delay) {
    if (!object) return;
    Tweens::Kill(*object);
    // The object stays active until it has shrunk to nothing; switched off earlier, it would
    // vanish at once.
    Tweens::Scale(*object, 0, markSeconds).Eased(Ease::InBack).Delayed(delay).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

bool MissionPassRewardView::BeginState(RewardState state) {
    // A repeated state is skipped, so a refresh does not replay its animation. Locked is let
    // through each time and just sets the same marks again.
    if (state != RewardState::Locked && state == rewardState) return false;
    rewardState = state;
    Toggle(imageXSign, false);
    for (const auto& mark : {buttonClaim, claimedIcon, lockIcon}) {
        if (!mark) continue;
        // A tween killed halfway leaves its mark at a partial scale, so the scale goes back to 1
        // before the new state shows it.
        Tweens::Kill(*mark);
        mark->SetScale(1);
    }
    return true;
}

void MissionPassRewardView::ShowMarks(bool lock, bool claimed, bool button) {
    Toggle(lockIcon, lock);
    Toggle(claimedIcon, claimed);
    Toggle(buttonClaim, button);
}

void MissionPassRewardView::ShowState(RewardState state, bool hasAnimation, bool animatesLock) {
    if (!BeginState(state)) return;
    // Only the premium cell has a lock that goes away: the pass was bought.
    const bool lockLeaves = animatesLock && hasAnimation;
    switch (state) {
        case RewardState::Locked: return ShowMarks(true, false, false);
        case RewardState::Unlocked:
            // The lock is kept on only so that HideObject can shrink it away; without animation it
            // is off at once.
            ShowMarks(lockLeaves, false, false);
            if (lockLeaves) HideObject(lockIcon, markDelay);
            return;
        case RewardState::ReadyToClaim:
            // When animated, the button is left off here, as ShowObject switches it on itself at
            // scale 0.
            ShowMarks(lockLeaves, false, !hasAnimation);
            if (lockLeaves) HideObject(lockIcon, markDelay);
            if (hasAnimation) ShowObject(buttonClaim, markDelay);
            return;
        case RewardState::AlreadyClaim:
            // When animated, the button starts on and shrinks from 0 to 0.2 s; the claimed mark
            // then grows from 0.2 to 0.4 s, so the two do not overlap.
            ShowMarks(false, !hasAnimation, hasAnimation);
            if (hasAnimation) {
                ShowObject(claimedIcon, markDelay);
                HideObject(buttonClaim, 0);
            }
            return;
        case RewardState::None: return;
    }
}

Sprite MissionPassRewardFreeView::GetChestIcon() const {
    return SpriteNamed("QV5T_MPass_ChestFree");
}

Sprite MissionPassRewardVipView::GetChestIcon() const {
    // The picture changes every 5 stages and starts over after 6: stages 5 to 9 give 1 and 25 to
    // 29 give 5. Stages 30 to 34 come out as 0, which stands for picture 6, as do stages 0 to 4.
    const int n = checkPointIndex / stagesPerChest % chestPictures;
    return SpriteNamed(fmt::format("QV5T_MPass_Chest{}", n == 0 ? chestPictures : n));
}

void MissionPassRewardView::OnRewardClicked() {
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    const auto message = MissionPassMessage::I();
    const bool isChest = missionPassReward && missionPassReward->IsChest();
    const auto say = [&](const std::string& text) {
        // The message is placed at chestReward for single rewards too, so without that object
        // nothing is shown.
        if (message && chestReward) message->ShowMessage(chestReward->Position(), text);
    };
    switch (rewardState) {
        case RewardState::Locked:
            // A chest that cannot be claimed yet lists its contents; a single reward, whose
            // content is already in view, shows a text from the config instead.
            if (isChest) return ShowMessageRewardInChest();
            if (asset) say(asset->GetTextActivePass());
            return;
        case RewardState::Unlocked:
            if (isChest) return ShowMessageRewardInChest();
            if (asset) say(asset->TextPassLevel);
            return;
        case RewardState::ReadyToClaim: return OnClaimClicked();
        case RewardState::AlreadyClaim:
            if (asset) say(asset->TextAlreadyClaimReward);
            return;
        case RewardState::None: return;
    }
}

void MissionPassRewardView::ShowMessageRewardInChest() {
    const auto message = MissionPassMessage::I();
    if (!missionPassReward || !message || !chestReward) return;
    std::string text;
    for (const RewardData& reward : missionPassReward->GetRewards()) {
        // The rewards share one line, parted by two spaces, with no gap before the first.
        if (!text.empty()) text += "  ";
        text += fmt::format("<sprite name={}> +{}", reward.RewardType.AbbreviationName, reward.Quantity);
    }
    message->ShowMessage(chestReward->Position(), text);
}

void MissionPassRewardView::OnClaimClicked() {
    // The connection is checked before OnClaim, so an offline click changes nothing in the record.
    if (!MissionPassUtilities::HasInternetConnection()) return PanelNoInternetManager::Show();
    OnClaim();
}

// The member pointer selects the free or the premium data of the entry, so both tracks can share
// one claim path.
void MissionPassRewardView::ClaimFrom(Data::RewardData Data::CheckPoint::*track) {
    const auto record = Holder::UserProgress;
    if (!record || !missionPassReward) return;
    Data::CheckPoint* entry = record->GetCheckPoint(checkPointIndex);
    // The flag is set before the burst starts, so a second click finds it and pays nothing.
    if (!entry || (entry->*track).isClaimed) return;
    (entry->*track).isClaimed = true;
    const Vec3 from = chestReward ? chestReward->Position() : Owner().Position();
    FloatingRewardAndClaimAllRewardManager::PlayAnimationClaim(ToRewardRecords(missionPassReward->GetRewards()), from,
                                                               false, 1, false);
    if (const auto manager = Holder::CheckPointManager) {
        // The manager checks the stage list as it saves; without a manager the record is saved
        // directly.
        manager->CheckAndSaveCheckPointsList();
    } else {
        record->SaveData();
    }
    // The refresh comes last, so that the rows read the claim flag just set.
    MissionPassPopupMainManager::UpdateUICheckPoints(false);
}

}  // namespace MetaLayer::MissionPass
