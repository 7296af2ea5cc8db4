/*
 * Warns of an ad break with a panel that slides in. About every half second Update either looks
 * whether a break is near or lowers the seconds left; ResetAll ends the countdown and sends the
 * panel back.
 */
#include "services/ads/AdBreakCountDown.h"

#include "engine/system/Device.h"
#include "level/board/GameManager.h"
#include "level/states/StateManager.h"
#include "services/ads/AdsManager.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;

namespace {

constexpr float checkSeconds = 0.5f;
constexpr float warningSeconds = 5;
constexpr float slideSeconds = 1;

}  // namespace

void AdBreakCountDown::UpdateY(float y) {
    transformHide->localPosition.y = transformShow->localPosition.y = y;
    transform->localPosition = transformHide->localPosition;
}

void AdBreakCountDown::ResetAll(bool anim) {
    delta = 0;
    countdowning = false;
    SlideTo(transformHide);
    if (!anim) Tweens::Complete(*transform);
}

void AdBreakCountDown::Update() {
    if (RemoteConfigMgr::adBreakOption == RemoteConfigMgr::NoAdBreak) return;
    timeToCheck += Time::Delta();
    if (timeToCheck < checkSeconds || AFramework::Ads::AdsManager::I().IsAdsRemoved() ||
        !GameManager::I().BasicCheckCanShowInterWhenMatch())
        return;

    if (countdowning) {
        // Takes off all the time gathered since the last completed check, not a fixed half second.
        delta = std::max(delta - timeToCheck, 0.0f);
    } else {
        StartIfDue();
    }
    if (countdowning) text->text = fmt::format("Ad will appear in {}s", int(delta));
    timeToCheck = 0;
}

void AdBreakCountDown::StartIfDue() {
    // Both intervals must have passed, so the longer wait counts: with 2 and 4 seconds left, the
    // countdown starts at 4. One that is overdue starts at 0.
    const float remaining =
        std::max(RemoteConfigMgr::timeBetween2IntersGeneral - StateManager::I().IntersGeneralTimeCounter(),
                 RemoteConfigMgr::timeBetween2IntersGameplay - GameManager::I().IntersTimeCounter());
    if (remaining > warningSeconds || !Device::IsOnline()) return;
    Log::Info("start countdown");
    countdowning = true;
    delta = std::max(remaining, 0.0f);
    SlideTo(transformShow);
}

void AdBreakCountDown::SlideTo(const Object& marker) {
    // Two slides at once would pull the panel to both places.
    Tweens::Kill(*transform);
    Tweens::LocalMove(transform, marker.localPosition, slideSeconds);
}
