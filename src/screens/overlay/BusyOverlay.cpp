/*
 * Opens the overlay, counts the frames of a timed wait that the subclass starts by setting
 * isStarted, and leaves the closing to the subclass's C_Hide.
 */
#include "screens/overlay/BusyOverlay.h"

using namespace Engine;

namespace {

constexpr int patienceInFrames = 1750;
constexpr float spinnerStep = 0.02f;

}  // namespace

void BusyOverlay::Open(const std::string& text) {
    CancelDelayedHide();
    timeOut = 0;
    _overlayRoot->SetActive(true);
    UpdateStatus(text);
}

void BusyOverlay::Hide(const std::string& status) {
    if (!isStarted) return;
    isStarted = false;
    UpdateStatus(status);
    delayedHide = StartRoutine(C_Hide());
}

void BusyOverlay::Advance(const std::string& timeOutStatus) {
    // Hide clears isStarted, so a wait that runs out on its 1751st frame ends once and the count
    // stops there.
    if (isStarted && ++timeOut > patienceInFrames) Hide(timeOutStatus);
    spinnerAngle = std::fmod(spinnerAngle + speed * spinnerStep, 360.0f);
    imgLoading->Owner().SetLocalEuler({0, 0, spinnerAngle});
}
