/*
 * Binds one stage to its row and keeps the row in step with the player's record. InitData comes
 * first: it names the cells, copies the stored progress into the mission, fills the cells and
 * hides the line. UpdateUI then derives each cell's state from the pass, the stage's completion
 * and the stored claim flags. Animated and immediate changes write to the same fill and line, so
 * SetCheckPointFillAmount and the line methods kill running tweens before they set a value.
 */
#include "matchpass/views/MissionPassCheckPointWidget.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;

namespace {

constexpr float fillSeconds = 0.3f;
constexpr float tagDelay = 0.15f;
constexpr float lineSeconds = 0.5f;

RewardState TrackState(bool complete, const Data::RewardData& entry) {
    // The claim flag counts only once the stage is complete; until then the cell is merely
    // unlocked.
    if (!complete) return RewardState::Unlocked;
    return entry.isClaimed ? RewardState::AlreadyClaim : RewardState::ReadyToClaim;
}

bool IsIn(const Handle<MissionPassRewardView>& cell, std::initializer_list<RewardState> states) {
    // A cell without a reward matches no state, so an empty cell never makes the row claimable.
    return cell && cell->missionPassReward && std::ranges::find(states, cell->GetRewardState()) != states.end();
}

}  // namespace

void MissionPassCheckPointWidget::InitData(std::shared_ptr<MissionPassCheckPoint> checkPoint, int checkPointIndex) {
    missionPassCheckPoint = std::move(checkPoint);
    _checkPointIndex = checkPointIndex;
    // Every row's controls need names of their own for the driver.
    for (const auto& [cell, track] : {std::pair{_rewardFree, "Free"}, std::pair{_rewardVIP, "Pass"}}) {
        if (!cell) continue;
        cell->Owner().name = fmt::format("{}{}", track, checkPointIndex);
        if (cell->buttonClaim) cell->buttonClaim->name = fmt::format("Claim{}{}", track, checkPointIndex);
    }
    const auto record = Holder::UserProgress;
    // The stored progress goes in before the cells are drawn. A stage without an entry keeps the
    // progress its mission already has.
    if (const auto* entry = record ? record->GetCheckPoint(checkPointIndex) : nullptr)
        missionPassCheckPoint->GetMission().SetMissionProgress(entry->progresses);
    InitUI();
    HideLineYellow(false, false);
}

void MissionPassCheckPointWidget::InitUI() {
    // Stage 0 shows the star in place of a number.
    const bool first = _checkPointIndex <= 0;
    if (_gameObjectStar) _gameObjectStar->SetActive(first);
    if (_textCheckPoint) {
        _textCheckPoint->Owner().SetActive(!first);
        _textCheckPoint->text = std::to_string(_checkPointIndex);
    }
    const auto fill = [&](const Handle<MissionPassRewardView>& cell, const std::optional<MissionPassReward>& reward) {
        if (!cell) return;
        // The cell keeps the reward's address and not a copy, so the reward must live as long as
        // the cell shows it.
        reward ? cell->InitData(missionPassCheckPoint, &*reward, _checkPointIndex) : cell->SetEmpty();
    };
    fill(_rewardFree, missionPassCheckPoint->GetRewardFree());
    fill(_rewardVIP, missionPassCheckPoint->GetRewardVip());
}

void MissionPassCheckPointWidget::UpdateUI(bool hasAnimation) {
    const auto record = Holder::UserProgress;
    if (!record || !missionPassCheckPoint) return;
    const Data::CheckPoint* entry = record->GetCheckPoint(_checkPointIndex);
    const bool complete = missionPassCheckPoint->IsComplete();
    if (_rewardVIP && missionPassCheckPoint->GetRewardVip()) {
        // Without the pass the premium cell is locked whatever the progress. With it, a stage that
        // has no entry in the record counts as unlocked.
        const RewardState state = !record->isActivePass ? RewardState::Locked
                                  : entry               ? TrackState(complete, entry->rewardDataVip)
                                                        : RewardState::Unlocked;
        _rewardVIP->SetState(state, hasAnimation);
    }
    if (_rewardFree && missionPassCheckPoint->GetRewardFree()) {
        _rewardFree->SetState(entry ? TrackState(complete, entry->rewardDataFree) : RewardState::Unlocked,
                              hasAnimation);
    }
    // The fill and the tag jump to their end values even when the cells animate; PlayAnimationFill
    // is the gradual way.
    SetComplete(complete);
}

void MissionPassCheckPointWidget::SetComplete(bool isComplete) {
    SetCheckPointFillAmount(isComplete ? 1 : 0);
    SetImageTag(_spritesTag[isComplete ? 0 : 1]);
}

void MissionPassCheckPointWidget::SetCheckPointFillAmount(float amount) {
    if (!_imageCheckPoint) return;
    // A fill still running would overwrite the amount set here.
    Tweens::Kill(*_imageCheckPoint);
    _imageCheckPoint->fillAmount = amount;
}

void MissionPassCheckPointWidget::SetImageTag(const Sprite& picture) {
    if (_imageTag) _imageTag->sprite = picture;
}

void MissionPassCheckPointWidget::PlayAnimationFill(bool skipAnimation, float delay) {
    if (skipAnimation || !_imageCheckPoint) return SetComplete(true);
    Tweens::Fill(*_imageCheckPoint, 1, fillSeconds).Eased(Ease::Linear).Delayed(delay);
    // The tag changes halfway through the fill: with a delay of 1 s the fill runs from 1 to 1.3 s
    // and the tag follows at 1.15 s.
    Tweens::After(*this, delay + tagDelay, [this] { SetImageTag(_spritesTag[0]); });
}

void MissionPassCheckPointWidget::ShowLineYellow(bool isLeft, bool hasAnimation) {
    if (!_rectTransformLineYellow) return;
    Object& line = *_rectTransformLineYellow;
    Tweens::Kill(line);
    line.SetActive(true);
    if (!hasAnimation) {
        line.localPosition.x = 0;
        return;
    }
    // The slide starts one line width off: from 0 with a width of 200, isLeft puts the line at
    // -200 and the tween brings it back to 0.
    line.localPosition.x += isLeft ? -line.Size().x : line.Size().x;
    Tweens::LocalMoveX(line, 0, lineSeconds);
}

void MissionPassCheckPointWidget::HideLineYellow(bool isLeft, bool hasAnimation) {
    if (!_rectTransformLineYellow) return;
    Object& line = *_rectTransformLineYellow;
    Tweens::Kill(line);
    line.localPosition.x = 0;
    if (!hasAnimation) return line.SetActive(false);
    // The line is switched off only after it has slid out. The callback checks its handle, as the
    // object may be gone by then.
    Tweens::LocalMoveX(line, isLeft ? -line.Size().x : line.Size().x, lineSeconds)
        .OnComplete([line = Handle<Object>(line)] {
            if (line) line->SetActive(false);
        });
}

bool MissionPassCheckPointWidget::IsReadyToClaim() const {
    return IsIn(_rewardFree, {RewardState::ReadyToClaim}) || IsIn(_rewardVIP, {RewardState::ReadyToClaim});
}

bool MissionPassCheckPointWidget::IsClaimOrReadyClaim() const {
    // TrackState gives these two states only for a complete stage, so a claimed row still counts
    // here, unlike in IsReadyToClaim.
    return IsIn(_rewardFree, {RewardState::ReadyToClaim, RewardState::AlreadyClaim}) ||
           IsIn(_rewardVIP, {RewardState::ReadyToClaim, RewardState::AlreadyClaim});
}

}  // namespace MetaLayer::MissionPass
