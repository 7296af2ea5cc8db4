/*
 * Shows rewards as icons set out on a circle, one after another, and grants them once the last has
 * been launched. PlayAnimation opens the shared canvas and starts a routine for the burst, which
 * takes its icons from a pool that grows on demand. A burst raises burstsOnScreen at its start and
 * lowers it at its end, through the last icon or directly when there is none. The canvas closes
 * when the count is back at 0.
 */
#include "events/rewards/GameEventFloatingReward.h"

#include "engine/Engine.h"
#include "events/rewards/OwedRewards.h"

namespace PMQGameEvent::DynamicReward {

using namespace Engine;

namespace {

constexpr float overlaySeconds = 0.2f;
constexpr float iconInterval = 0.15f;
constexpr float worldRadiusFactor = 1.8f;

/// In whole degrees. Two icons stand side by side, and four on the diagonals.
float AngleOf(int index, int count) {
    // Three icons get 0, 120 and 240 degrees, two get 90 and 270, four get 45, 135, 225 and 315.
    const int first = count == 2 ? 90 : count == 4 ? 45 : 0;
    return float(first + 360 / count * index);
}

}  // namespace

void GameEventFloatingReward::PlayAnimation(Handle<GameEvent>, RewardList rewards, Vec3 position, bool hasOverlay,
                                            int bonus, bool useLocalPosition) {
    ++burstsOnScreen;
    // Stops a fade-out left by an earlier burst, whose end would switch the canvas off under this
    // one.
    Tweens::Kill(*imageOverlay);
    if (hasOverlay) {
        Tweens::Fade(*imageOverlay, 1, overlaySeconds).Eased(Ease::Linear);
    } else {
        Utitlities::SetAlpha(*imageOverlay, 0);
    }
    StartRoutine(CFloatingReward(std::move(rewards), position, bonus, useLocalPosition));
    canvas->SetEnabled(true);
    Log::Info("PanelFloatingReward - PlayAnimation 2");
}

// The list is taken by value, as the routine goes on after its caller has returned.
Routine GameEventFloatingReward::CFloatingReward(RewardList rewards, Vec3 position, int bonus, bool useLocalPosition) {
    const OwedRewards::Ticket ticket = OwedRewards::Keep(rewards, bonus);
    const Vec3 centre = position + Vec3(0, yOffset, 0);
    const int count = int(rewards.size());
    const float reach = count == 1 ? 0 : useLocalPosition ? radius : radius * worldRadiusFactor;

    if (count == 0) EndBurst();
    for (int i = 0; i < count; ++i) {
        const Vec3 place = GetPositionInCircle(centre, reach, AngleOf(i, count));
        SpawnFloatingReward(rewards[std::size_t(i)], place, i == count - 1, bonus, useLocalPosition);
        // Three rewards wait three times, so they are granted 0.45 seconds after the first icon; a
        // single one is granted without a wait.
        if (count > 1) co_await Seconds(iconInterval);
    }
    OwedRewards::Grant(ticket);
}

Vec3 GameEventFloatingReward::GetPositionInCircle(Vec3 center, float radius, float angle) {
    // The angle runs from straight up towards the left: with a radius of 1, 0 gives (0, 1) and 90
    // gives (-1, 0).
    const float turn = glm::radians(-angle);
    return center + radius * Vec3(std::sin(turn), std::cos(turn), 0);
}

void GameEventFloatingReward::SpawnFloatingReward(const RewardData& rewardData, Vec3 position, bool setAction,
                                                  int bonus, bool useLocalPosition) {
    const auto icon = GetPrefab();
    if (!icon) {
        // No icon will report the end of the burst, so it is ended here; otherwise the count would
        // never return to 0.
        if (setAction) EndBurst();
        return;
    }
    icon->Init(rewardData, position, bonus, useLocalPosition);
    if (setAction) icon->OnAnimationComplete = [this] { EndBurst(); };
    // Comes last, as the icon starts to play once active and needs its reward and callback by
    // then. Being active also marks it as taken for GetPrefab.
    icon->Owner().SetActive(true);
}

Handle<GameEventFloatingRewardItem> GameEventFloatingReward::GetPrefab() {
    for (const auto& icon : floatingRewards) {
        if (!icon->Owner().IsActiveInHierarchy()) return icon;
    }
    const auto icon = SpawnPrefab();
    if (icon) floatingRewards.push_back(icon);
    return icon;
}

Handle<GameEventFloatingRewardItem> GameEventFloatingReward::SpawnPrefab() {
    const Template source = Templates::Load(FolderPathExtensions::GetVariantPrefabPath(*this, "GE_FloatingRewardItem"));
    if (!source) {
        Log::Error("No prefab GE_FloatingRewardItem to load.");
        return nullptr;
    }
    Object& icon = source.Instantiate(Owner());
    icon.SetActive(false);
    // An icon that was made active has begun to play already.
    Tweens::KillInTree(icon);
    return icon.Require<GameEventFloatingRewardItem>();
}

void GameEventFloatingReward::EndBurst() {
    // Bursts share the canvas, so only the last one may put it away.
    if (--burstsOnScreen == 0) HideAnimation();
}

void GameEventFloatingReward::HideAnimation() {
    Tweens::Kill(*imageOverlay);
    Tweens::Fade(*imageOverlay, 0, overlaySeconds).Eased(Ease::Linear).OnComplete([this] {
        canvas->SetEnabled(false);
    });
}

void GameEventFloatingReward::PlayTestAnimation() {
    PlayAnimation(nullptr, {{"C", 200}, {"MTime", 200}, {"E", 20, true}}, Vec3(0), true, 1, true);
}

}  // namespace PMQGameEvent::DynamicReward
