/*
 * Opens and closes the shop panel, lists the season's premium rewards summed by type, and applies
 * a bought pass. Opening resets the panel to small and transparent, animates it in and rebuilds
 * the list from the check points; closing animates it back and then tells the popup manager.
 * ActivatePass is separate from the panel and works on the shared progress record, while
 * OnBoughtPass handles only what the player sees. Reward items are borrowed from an object pool
 * and go back to it at the next rebuild.
 */
#include "matchpass/panels/MissionPassPanelShop.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/tween/Tweens.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"
#include "matchpass/views/PassArt.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;

namespace {

constexpr float overlayAlpha = 0.98f;
constexpr float closedScale = 0.9f;
constexpr float openSeconds = 0.1f;
constexpr float closeAfterPurchase = 0.5f;
// Counted from the purchase, like the delay above. The panel starts to close at 0.5 and is gone at
// 0.6, so the celebration at 0.8 plays on uncovered rows.
constexpr float celebrateAfterPurchase = 0.8f;
/// Up to this many items fit across at full size.
constexpr int itemsAtFullSize = 5;

}  // namespace

void RewardItem::InitUI(const RewardData& rewardData) {
    const auto* sprites = PassSprites();
    if (imageIcon && sprites) ShowPicture(*imageIcon, sprites->GetSpriteByName(rewardData.RewardType.RewardName));
    if (textQuantity) textQuantity->text = fmt::format("x{}", rewardData.Quantity);
}

void MissionPassPanelShop::ActivatePass() {
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    auto record = Holder::UserProgress;
    // Before the pass is set up, the stored record is activated; set-up then reads it.
    if (!record && asset) record = Data::MissionPassUserProgress::Load(asset->PlayerPrefsKeyUserProgress);
    if (!record) return Log::Error("MissionPass: a bought pass found no progress to activate");
    // The record changes first, since the check points and the UI updates below are refreshed on
    // the strength of it.
    record->SetActivePass(true);
    const auto manager = Holder::CheckPointManager;
    if (manager && manager->IsInitialized()) manager->CheckAndSaveCheckPointsList();
    MissionPassPopupMainManager::UpdateUIButtonActive();
    // With no manager the bank is told that the check points are not complete.
    MissionPassPopupMainManager::UpdateUIBonusBank(manager && manager->IsCompleteAllCheckPoint());
    MissionPassGameEventManager::UpdateUIButtonMissionPass();
}

void MissionPassPanelShop::Init() {
    if (overlay) overlay->color.a = overlayAlpha;
    if (panelMain) panelMain->SetScale(closedScale);
    if (canvasGroup) canvasGroup->alpha = 0;
}

void MissionPassPanelShop::OnEnter() {
    // The popup's opening sound is cut so that it does not overlap the shop's own.
    MissionPassAudioSystem::StopSound("open_popup");
    PlaySoundOpen();
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    // Sets the scale to 0.9 and alpha to 0, the values from which the tweens below start.
    Init();
    Log::Info("Panel Shop OnEnter");
    if (panel) panel->SetActive(true);
    if (panelMain) {
        // A closing tween may still be running when the shop is opened again; left alone, it would
        // pull against the opening one.
        Tweens::Kill(*panelMain);
        Tweens::Scale(*panelMain, 1, openSeconds);
    }
    if (canvasGroup) {
        // Input is accepted only once the panel is fully visible. The callback holds its own
        // handle to the group and tests it, because the group may be gone by then.
        Tweens::Fade(*canvasGroup, 1, openSeconds).OnComplete([group = canvasGroup] {
            if (!group) return;
            group->interactable = true;
            group->blocksRaycasts = true;
        });
    }
    UpdateRewards();
}

void MissionPassPanelShop::OnExit() {
    if (panelMain) Tweens::Kill(*panelMain);
    if (canvasGroup) {
        // Input stops at once, before the fade, so a second tap cannot reach the closing shop.
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
        Tweens::Fade(*canvasGroup, 0, openSeconds);
    }
    if (panelMain) {
        // The end of the scale tween, not of the fade, hides the panel and reports the close, so a
        // panelMain is needed for both.
        Tweens::Scale(*panelMain, closedScale, openSeconds).OnComplete(WhileAlive([this] {
            if (panel) panel->SetActive(false);
            MissionPassPopupMainManager::OnCloseShop();
        }));
    }
    StopSoundEffect();
}

void MissionPassPanelShop::OnBoughtPass() {
    Tweens::After(*this, closeAfterPurchase, WhileAlive([this] { OnExit(); }));
    // The callback uses nothing of the panel, only the shared audio and popup managers.
    Tweens::After(*this, celebrateAfterPurchase, [] {
        MissionPassAudioSystem::PlaySound("sound_active_pass", false);
        MissionPassPopupMainManager::UpdateUICheckPoints(true);
    });
}

void MissionPassPanelShop::UpdateRewards() {
    CreateListReward();
}

void MissionPassPanelShop::CreateListReward() {
    // The parent may still be shrunk from a longer list, so it goes back to full size before items
    // are added and measured again at the end.
    if (rectTransformRewardParent) rectTransformRewardParent->SetScale(1);
    // Items return to the pool before the handles are cleared; afterwards there would be no way to
    // find them.
    for (const auto& item : rewardItems)
        if (item) MissionPassObjectPool::Return(item->Owner());
    rewardItems.clear();

    const auto manager = Holder::CheckPointManager;
    if (!manager || !manager->IsInitialized()) return;
    // In the order of the table of types, not of appearance.
    std::vector<RewardData> sums;
    for (const auto& [abbreviation, name] : MissionPassRewardTypeManager::GetRewardTypes()) {
        if (const auto type = MissionPassRewardTypeManager::GetRewardType(abbreviation)) sums.push_back({*type, 0});
    }
    // Check points without a premium reward are skipped, and so is a reward whose type is not in
    // the table. For example, premium rewards of 100 and 250 of one type end up as a single item
    // showing x350. The saturating add keeps a huge total from overflowing.
    for (const auto& checkPoint : manager->GetCheckPoints()) {
        if (!checkPoint->GetRewardVip()) continue;
        for (const RewardData& reward : checkPoint->GetRewardVip()->GetRewards()) {
            const auto sum = std::ranges::find(sums, reward.RewardType.AbbreviationName, [](const RewardData& entry) {
                return entry.RewardType.AbbreviationName;
            });
            if (sum != sums.end()) sum->Quantity = SaturatingAdd(sum->Quantity, reward.Quantity);
        }
    }
    for (const RewardData& sum : sums) {
        if (sum.Quantity <= 0) continue;
        // The template is loaded on first need and kept, so later rebuilds skip the lookup of the
        // path.
        if (!_rewardItemPrefab) {
            const std::string path = MissionPassGameEventManager::GetVariantPrefabPath("MissionPassRewardItem");
            Log::Info("Reward item prefab path: {}", path);
            _rewardItemPrefab = Templates::Load(path);
        }
        if (!_rewardItemPrefab) return Log::Error("rewardItemPrefab is null");
        const auto made = MissionPassObjectPool::Take(_rewardItemPrefab);
        if (!made) return;
        if (auto* item = made->Get<RewardItem>()) {
            item->InitUI(sum);
            rewardItems.emplace_back(item);
        }
        made->SetParent(rectTransformRewardParent, Object::Keep::Local);
        // A pooled item may keep the scale of its last use.
        made->SetScale(1);
    }
    // Up to five items keep scale 1, and an empty list does too, which also avoids a division by
    // zero. Eight items give 5 / 8 = 0.625, so the row keeps the width of five.
    const int shown = int(rewardItems.size());
    if (rectTransformRewardParent)
        rectTransformRewardParent->SetScale(float(itemsAtFullSize) /
                                            float(shown <= itemsAtFullSize ? itemsAtFullSize : shown));
}

void MissionPassPanelShop::PlaySoundOpen() {
    MissionPassAudioSystem::PlaySound("open_shop", false);
}

void MissionPassPanelShop::StopSoundEffect() {
    MissionPassAudioSystem::StopSound("open_shop");
}

}  // namespace MetaLayer::MissionPass
