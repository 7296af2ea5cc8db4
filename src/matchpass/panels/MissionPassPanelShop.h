#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "matchpass/definition/RewardType.h"

namespace MetaLayer::MissionPass {

/// One premium reward of the season in the shop: its icon and its sum.
class RewardItem : public Engine::Component {
public:
    void InitUI(const RewardData& rewardData);
    void SetActive(bool isActive) { Owner().SetActive(isActive); }

    Engine::Handle<Engine::Image> imageIcon;
    Engine::Handle<Engine::Text> textQuantity;
};

/// The pass's shop: every premium reward of the season summed by type, and the purchase of the pass.
class MissionPassPanelShop : public Engine::Component {
public:
    /// The grant of a bought pass. It needs no panel, so a purchase that the store reports after a restart, or after
    /// the shop was closed, still activates the pass.
    static void ActivatePass();

    void Init();
    void OnEnter();
    void OnExit();
    /// The shop's own part of a purchase: it closes and the rows show the unlocked rewards.
    void OnBoughtPass();
    void UpdateRewards();
    void CreateListReward();
    void PlaySoundOpen();
    void StopSoundEffect();

    Engine::Handle<Engine::Image> overlay;
    Engine::Handle<Engine::Object> panelMain;
    Engine::Handle<Engine::Object> panel;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Object> rectTransformRewardParent;
    std::vector<Engine::Handle<RewardItem>> rewardItems;

private:
    void Start() override { Init(); }

    Engine::Template _rewardItemPrefab;
};

}  // namespace MetaLayer::MissionPass
