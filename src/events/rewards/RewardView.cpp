/*
 * Fills the widgets that reward displays share, taking the picture from a type list that each view
 * loads at its first use.
 */
#include "events/rewards/RewardView.h"

namespace PMQGameEvent::DynamicReward {

void RewardView::Display(const RewardData& reward) {
    // An empty list is kept too, so a missing asset is not looked for again.
    if (!rewardTypeList) rewardTypeList = GameEventRewardTypeList::Load(*this);
    imageIcon->sprite = rewardTypeList->GetSpriteByName(reward.RewardName);
    // Without a sprite an image would be a white square.
    imageIcon->SetEnabled(bool(imageIcon->sprite));
    textQuantity->text = reward.AmountText();
    loopIcon->Owner().SetActive(reward.IsDuration());
}

void RewardView::SetAlpha(float alpha) {
    Utitlities::SetAlpha(*imageIcon, alpha);
    Utitlities::SetAlpha(*textQuantity, alpha);
}

}  // namespace PMQGameEvent::DynamicReward
