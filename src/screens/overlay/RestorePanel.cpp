/*
 * Switches the overlay between a spinner with a status and an ad break bar, by comparing the text
 * given to Show. While the overlay is active, Update drives the time-out and the bar. It closes at
 * once through InstantHide, or after a final status through Hide and C_Hide.
 */
#include "screens/overlay/RestorePanel.h"

#include "engine/core/TextForms.h"
#include "services/analytics/GameEventLog.h"

using namespace Engine;

namespace {

constexpr float adBreakLeadIn = 0.3f;
constexpr float adBreakFillTime = 0.9f;

}  // namespace

void RestorePanel::Show(const std::string& text) {
    // A lead-in left over from an earlier ad break would otherwise start the bar under the new
    // text.
    Tweens::Kill(*this);
    startCount = false;
    showAdTimer = 0;
    UpdateFillImage(0);

    if (text == timedText) {
        isStarted = true;
        GameEventLog::sessionFlag = false;
    }
    if (text == adBreakText) Tweens::After(*this, adBreakLeadIn, [this] { startCount = true; });
    ShowAdBreakFace(text == adBreakText);
    Open(text);
}

void RestorePanel::InstantHide() {
    Log::Info("didCallFromRestore: {}", TextForms::BoolText(didCallFromRestore));
    CancelDelayedHide();
    isStarted = false;
    Close();
}

void RestorePanel::Update() {
    if (!_overlayRoot->IsActive()) return;
    Advance("TIME OUT");
    if (!startCount) return;
    showAdTimer += Time::Delta(Clock::Real);
    // After 0.45 seconds the bar is half full. The frame that passes 0.9 is capped at 1, and the
    // next line then stops the count.
    UpdateFillImage(std::min(showAdTimer / adBreakFillTime, 1.0f));
    startCount = showAdTimer <= adBreakFillTime;
}

Routine RestorePanel::C_Hide() {
    Log::Info("Delay Hide");
    co_await RealSeconds(waitingTime);
    didCallFromRestore = false;
    Close();
}

void RestorePanel::ShowAdBreakFace(bool shown) {
    _panelTV->SetActive(shown);
    imgLoading->Owner().SetActive(!shown);
    txtRestoreStatus->Owner().SetActive(!shown);
}

void RestorePanel::Close() {
    _overlayRoot->SetActive(false);
    ShowAdBreakFace(false);
}
