/*
 * Shows a busy overlay with a message, and hides it at once or after a wait in real time.
 */
#include "services/library/RestorePanel.h"

namespace PemaroLibs {

using namespace Engine;

void RestorePanel::OnAttach() {
    waitingTime = 1;
    LayOutSpinner();
}

void RestorePanel::Show(const std::string& msg, bool callFromRestore) {
    Log::Info("RestorePanel - Show msg: {}", msg);
    isStarted = true;
    didCallFromRestore = callFromRestore;
    Open(msg);
}

void RestorePanel::InstantHide() {
    if (!didCallFromRestore) _overlayRoot->SetActive(false);
}

Routine RestorePanel::C_Hide() {
    Log::Info("Delay Hide");
    co_await RealSeconds(waitingTime);
    // Clearing this lets InstantHide work again, which does nothing while a restore's overlay is
    // up.
    didCallFromRestore = false;
    _overlayRoot->SetActive(false);
}

}  // namespace PemaroLibs
