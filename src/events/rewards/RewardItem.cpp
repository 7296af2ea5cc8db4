/*
 * Fills a reward cell and flies it from a given point to its own place. InitAnimation records that
 * place and hides the cell, so it has to run before PlayAnimation and after the cell has been laid
 * out.
 */
#include "events/rewards/RewardItem.h"

#include "engine/Engine.h"

namespace PMQGameEvent::DynamicReward {

using namespace Engine;

namespace {
constexpr float boosterTilt = -33;
constexpr float flightSeconds = 0.5f;
}  // namespace

void RewardItem::InitUI(const RewardData& reward) {
    Display(reward);
    imageIcon->Owner().SetEuler({0, 0, reward.RewardName == "C" ? 0 : boosterTilt});
}

void RewardItem::InitAnimation(Vec3 startPosition, float startDelay) {
    delay = startDelay;
    // Read before SetPosition moves the cell, or the flight would end where it starts.
    endPosition = Owner().AnchoredPosition();
    Owner().SetPosition(startPosition);
    Log::Info("end position: ({:.2f}, {:.2f}, 0.00)", endPosition.x, endPosition.y);
    SetAlpha(0);
}

void RewardItem::PlayAnimation() {
    Tweens::After(*this, delay, [this] {
        SetAlpha(1);
        Tweens::AnchoredMove(Owner(), endPosition, flightSeconds).Eased(Ease::OutBack);
        Tweens::Scale(Owner(), 1, flightSeconds).Eased(Ease::OutBack);
    });
}

}  // namespace PMQGameEvent::DynamicReward
