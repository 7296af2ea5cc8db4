/*
 * Keeps the bank's coins in the stored settings, so that each call reads or writes the saved
 * amount directly.
 */
#include "screens/piggy/PiggyBankController.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Settings.h"

using namespace Engine;

int PiggyBankController::GetPiggybankProgress() {
    return Settings::GetInt(PROGRESS);
}

void PiggyBankController::IncreaseProgress(int amount) {
    // With 580 saved, adding 50 gives 600, not 630. IsFull compares for equality and relies on
    // this cap.
    const int progress = std::min(SaturatingAdd(GetPiggybankProgress(), amount), MAX);
    Settings::SetInt(PROGRESS, progress);
    Log::Warning("{}", progress);
}

void PiggyBankController::Reset() {
    Settings::Delete(PROGRESS);
}
