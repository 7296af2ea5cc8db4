/*
 * Runs the chest popups. On entry, the popup for level and star chests starts its opening
 * animation, then rolls a reward and stores it at once, so the animation merely reveals what is
 * already stored. The offerwall popup shows coins that were stored earlier. Claim in either one
 * empties the store, closes the popup and hands the coins to the home screen's coin animation.
 */
#include "screens/chests/StateOpenChest.h"

#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/chests/PendingReward.h"
#include "screens/home/StateHome.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;

namespace {

struct RewardCase {
    int hints;
    int freezes;
    float panelWidth;
};

// Each case gives two boosters in all. With badges 240 wide and gaps of 24, three badges take 768
// of the 790, and two take 504 of the 570.
constexpr RewardCase rewardCases[] = {{1, 1, 790}, {2, 0, 570}, {0, 2, 570}};
constexpr float panelHeight = 100;
constexpr int minCoins = 6;
constexpr int maxCoins = 19;

constexpr Tweens::Punch squash{.amount = {0, -0.3f, 0}, .seconds = 0.3f};
constexpr float squashDelay = 0.5f;
// The squash runs from 0.5 to 0.8 seconds, so the sprite changes at its midpoint.
constexpr float openDelay = 0.65f;
constexpr float revealTime = 0.2f;

void ShowBadge(Text& label, int amount) {
    label.text = fmt::format("+{}", amount);
    label.Owner().Parent()->SetActive(amount > 0);
}

void ClaimAndClose(const PendingReward& reward) {
    const int coins = reward.Claim();
    // Closing resets the home screen's counter to the balance, so the coins come after it.
    StateManager::I().ExitPopUp();
    StateManager::I().StateHome->DoAnimIncreaseGem(coins);
}

}  // namespace

void StateOpenChest::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    TextTitle->text = IsStarChest ? "Star Chest" : "Level Chest";
    PlayOpening();
    RollReward();
}

void StateOpenChest::PlayOpening() {
    ImageChest->sprite = IsStarChest ? StarChestClose : LevelChestClose;
    // At scale 0 the panel stays unseen until the chest is open, while RollReward already fills
    // it.
    CanvasGroupReward->SetScale(0);
    Tweens::PunchScale(ImageChest->Owner(), squash).Delayed(squashDelay);
    Tweens::After(*this, openDelay, [this] {
        AudioSystem::playEffect("Decide", 1);
        ImageChest->sprite = IsStarChest ? StarChestOpen : LevelChestOpen;
        Tweens::Scale(CanvasGroupReward, 1, revealTime);
    });
}

void StateOpenChest::RollReward() {
    // The upper bound is exclusive, so the + 1 is what lets 19 come up.
    const int coins = Random::Range(minCoins, maxCoins + 1);
    const RewardCase& boosters = rewardCases[Random::Range(0, int(std::size(rewardCases)))];
    PendingReward::Chest.Add({coins, boosters.hints, boosters.freezes});

    ShowBadge(TextCoinQuanlity, coins);
    ShowBadge(TextHintQuanlity, boosters.hints);
    ShowBadge(TextFreezeQuanlity, boosters.freezes);
    CanvasGroupReward->SetSize({boosters.panelWidth, panelHeight});
}

void StateOpenChest::OnClaimClick() {
    ClaimAndClose(PendingReward::Chest);
    AFramework::Analytics::TrackingManager::I().TrackEvent(IsStarChest ? "ClaimStarChest" : "ClaimLevelChest");
}

void StateOpenChestOW::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    // Coins leaves the store as it is, so the reward is still there if the popup goes away without
    // a claim.
    TextCoinQuanlity->text = std::to_string(PendingReward::Offerwall.Coins());
}

void StateOpenChestOW::OnClaimClick() {
    ClaimAndClose(PendingReward::Offerwall);
}
