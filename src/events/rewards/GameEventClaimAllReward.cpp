/*
 * Shows a list of rewards and hands them to a burst when the player claims them. Show merges the
 * rewards by name, records them as owed under a ticket, fades the panel in and starts the routine
 * that fills the grid with pooled cells. A click leads to Hide, which gives up the ticket and
 * passes the rewards on. The cells are for display only: what is passed on comes from rewardData.
 */
#include "events/rewards/GameEventClaimAllReward.h"

#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "events/GameEventExtensions.h"
#include "events/GameEventObjectPool.h"

namespace PMQGameEvent::DynamicReward {

using namespace Engine;
using ObjectPool::GameEventObjectPool;

namespace {
constexpr float fadeSeconds = 0.2f;
constexpr float titleDelay = 0.2f;
constexpr float titleSeconds = 0.3f;
constexpr float fillDelay = 0.15f;
constexpr float layoutSeconds = 0.2f;
constexpr float cellInterval = 0.05f;
}  // namespace

Handle<GameEventClaimAllReward> GameEventClaimAllReward::Instance() {
    const auto panel = Singleton<GameEventClaimAllReward>::instance();
    if (!panel) Log::Error("NullReceiptException: Please check class GameEventClaimAllReward");
    return panel;
}

void GameEventClaimAllReward::Awake() {
    Listen(button->onClick, [this] { OnClick(); });
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        SetTakingInput(false);
    }
    rewardTypeList = GameEventRewardTypeList::Load(*this);
}

void GameEventClaimAllReward::Show(Handle<GameEvent> fromGameEvent, const RewardList& rewards) {
    OwedRewards::Grant(ticket);
    showFromGameEvent = fromGameEvent;
    SetRewardData(rewards);
    // Comes after SetRewardData, because the debt has to cover the merged list that Hide will pass
    // on.
    ticket = OwedRewards::Keep(rewardData);

    // Ends the delayed step of an earlier Show, which would otherwise unlock the button too soon.
    Tweens::KillInTree(congratulationTitle);
    Owner().BringToFront();
    Init();
    if (canvasGroup) {
        // A fade-out from Hide may still be running; its end would turn off input on the panel
        // that is now opening.
        Tweens::Kill(*canvasGroup);
        Tweens::Fade(*canvasGroup, 1, fadeSeconds).OnComplete([this] { SetTakingInput(true); });
    }
    congratulationTitle->SetScale(0);
    button->interactable = false;
    Tweens::After(*congratulationTitle, titleDelay, [this] {
        button->interactable = true;
        Tweens::Scale(congratulationTitle, 1, titleSeconds).Eased(Ease::OutBack);
    });
    PlayAnimation();
}

// Goes through the type list and adds up the matching rewards, so an unknown name is left out. If
// C is a known type, two rewards of 1000 C become one entry of 2000. SaturatingAdd keeps a huge
// sum from overflowing.
void GameEventClaimAllReward::SetRewardData(const RewardList& rewards) {
    rewardData.clear();
    for (const GameEventDynamicReward& type : rewardTypeList.DynamicRewards) {
        int sum = 0;
        for (const RewardData& reward : rewards) {
            if (reward.RewardName == type.RewardName) sum = SaturatingAdd(sum, reward.Quantity);
        }
        if (sum > 0) rewardData.push_back({type.RewardName, sum});
    }
}

void GameEventClaimAllReward::Init() {
    SetActiveAllComponent(rectTransformRewardParent, true);
    // Stops a fill that is still waiting, or its cells would land among the new ones.
    StopAllRoutines();
    StartRoutine(InitUI());
}

Routine GameEventClaimAllReward::InitUI() {
    for (RewardItem& cell : rewardItems) GameEventObjectPool::Instance().Despawn(cell.Owner());
    rewardItems.clear();
    co_await Seconds(fillDelay);

    for (const RewardData& reward : rewardData) {
        // A missing prefab ends the fill before any cell flies in; the rewards stay in rewardData
        // and can still be claimed.
        if (!AddCell(reward)) co_return;
    }
    co_await RealSeconds(layoutSeconds);
    FlyCellsIn();
}

bool GameEventClaimAllReward::AddCell(const RewardData& reward) {
    const Template source = Templates::Load(FolderPathExtensions::GetVariantPrefabPath(*this, "GE_RewardItem"));
    if (!source) {
        Log::Error("No prefab GE_RewardItem to load.");
        return false;
    }
    Object& object = GameEventObjectPool::Instance().Spawn(source);
    if (auto* cell = object.Get<RewardItem>()) {
        cell->InitUI(reward);
        rewardItems.push_back(cell);
    }
    object.SetParent(rectTransformRewardParent, Object::Keep::Local);
    object.SetScale(0);
    return true;
}

void GameEventClaimAllReward::FlyCellsIn() {
    // The grid has placed the cells by now, and would pull them back in mid-flight.
    SetActiveAllComponent(rectTransformRewardParent, false);
    for (std::size_t k = 0; k < rewardItems.size(); ++k) {
        // Each cell starts from the button, 0.05 seconds after the one before: the third gets a
        // delay of 0.1.
        rewardItems[k]->InitAnimation(button->Owner().Position(), float(k) * cellInterval);
        rewardItems[k]->PlayAnimation();
    }
}

void GameEventClaimAllReward::SetActiveAllComponent(Object& object, bool isActive) {
    if (auto* layout = object.Get<LayoutGroup>()) layout->SetEnabled(isActive);
}

void GameEventClaimAllReward::OnClick() {
    button->interactable = false;
    Hide();
}

void GameEventClaimAllReward::Hide() {
    // The burst records the same rewards as its own debt, so this one is dropped first; otherwise
    // they could be granted twice.
    OwedRewards::Forget(ticket);
    GameEventExtensions::PlayAnimationClaim(showFromGameEvent, std::exchange(rewardData, {}),
                                            rewardTransform->Position(), false, 1, false);
    if (!canvasGroup) return;
    Tweens::Kill(*canvasGroup);
    Tweens::Fade(*canvasGroup, 0, fadeSeconds).OnComplete([this] {
        button->interactable = true;
        SetTakingInput(false);
    });
}

void GameEventClaimAllReward::SetTakingInput(bool taking) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = taking;
}

void GameEventClaimAllReward::TestFunction() {
    Show(nullptr, {{"C", 1000}, {"C", 1000}, {"H", 10}, {"H", 10}, {"F", 12}, {"M", 12}, {"E", 13}, {"ETime", 15}});
}

}  // namespace PMQGameEvent::DynamicReward
