/*
 * Runs one reward icon through growing, holding, rising and fading, as a chain in which a finished
 * tween or timer starts the next stage. Init fills the icon in and hides it, and activating the
 * object then starts the chain through OnEnable, so Init has to come first. Finish ends the chain
 * by reporting to the callback and switching the object off.
 */
#include "events/rewards/GameEventFloatingRewardItem.h"

#include "engine/tween/Tweens.h"

namespace PMQGameEvent::DynamicReward {

using namespace Engine;

namespace {
constexpr float restScale = 0.9f;
constexpr float growSeconds = 0.3f;
constexpr float holdSeconds = 0.3f;
constexpr float riseHeight = 200;
constexpr float riseSeconds = 1.2f;
constexpr float bonusRiseDelay = 0.2f;
constexpr float popScale = 1.2f;
constexpr float popSeconds = 0.12f;
}  // namespace

void GameEventFloatingRewardItem::Init(const RewardData& rewardData, Vec3 position, int withBonus,
                                       bool isLocalPosition) {
    reward = rewardData;
    showPosition = position;
    bonus = withBonus;
    useLocalPosition = isLocalPosition;

    Display(reward);
    doubleCollectIcon->Owner().SetActive(reward.DoubleCollect);
    SetAlpha(0);
    Owner().SetScale(0);
}

void GameEventFloatingRewardItem::PlayAnimation() {
    if (useLocalPosition) {
        Owner().localPosition = showPosition;
    } else {
        Owner().SetPosition(showPosition);
    }
    SetAlpha(1);
    // SetAlpha covers only the picture and the amount. FadeOut takes these three down to 0 as
    // well, so an icon that is shown again needs them opaque here.
    for (Image& image : {loopIcon, doubleCollectIcon, glow}) Utitlities::SetAlpha(image, 1);
    Tweens::Scale(Owner(), restScale, growSeconds).Eased(Ease::OutBack).OnComplete([this] {
        Tweens::After(*this, holdSeconds, [this] { Rise(); });
    });
}

void GameEventFloatingRewardItem::Rise() {
    const Tween rise =
        Tweens::LocalMoveY(Owner(), Owner().localPosition.y + riseHeight, riseSeconds).Eased(Ease::InQuad);
    if (bonus == 1) return FadeOut();

    // The two pops take 0.24 s before the fade begins, so the fade ends at about 1.44 s, just
    // after the delayed rise at 1.4 s.
    rise.Delayed(bonusRiseDelay);
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(Owner(), popScale, popSeconds).Eased(Ease::Linear))
        .AppendCallback([this] { textQuantity->text = reward.AmountText(bonus); })
        .Append(Tweens::Scale(Owner(), restScale, popSeconds).Eased(Ease::Linear))
        .OnComplete([this] { FadeOut(); });
}

void GameEventFloatingRewardItem::FadeOut() {
    for (Image& image : {imageIcon, loopIcon, doubleCollectIcon, glow})
        Tweens::Fade(image, 0, riseSeconds).Eased(Ease::InQuad);
    Tweens::Fade(*textQuantity, 0, riseSeconds).Eased(Ease::InQuad).OnComplete([this] { Finish(); });
}

void GameEventFloatingRewardItem::Finish() {
    // The callback is moved out before it runs, so it cannot run twice, and one that it sets for a
    // later showing is kept.
    if (const Action complete = std::exchange(OnAnimationComplete, {})) complete();
    Owner().SetActive(false);
}

}  // namespace PMQGameEvent::DynamicReward
