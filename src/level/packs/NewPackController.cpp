/*
 * Keeps the number of unlocked packs and the progress towards the next one in the stored settings,
 * and works out from them which pack comes next, when it is due and how long it is featured. At
 * launch the order of the packs is settled first, and packNames is then built from it. After that
 * the unlocked count doubles as an index into packNames, and UnlockPack moves the count, the
 * progress and the loader on together.
 */
#include "level/packs/NewPackController.h"

#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "level/data/GameData.h"
#include "level/packs/ObjectLoader.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;

namespace {

constexpr const char* packListKey = "packlist";
constexpr const char* nearestUnlockKey = "NearestLevelUnlockPack";
constexpr int featuredLevels = 10;

// Numbers are padded to two digits, so the names run from Pack01 through Pack99 to Pack105. For a
// new player the list begins Pack11 to Pack20, then Pack01 to Pack10, and goes on with Pack21. The
// rotation needs at least twenty names.
std::vector<std::string> PackOrder(bool forNewUser) {
    std::vector<std::string> names;
    for (int number = 1; number <= NewPackController::packCount; ++number) {
        names.push_back(fmt::format("Pack{:02}", number));
    }
    // New players get the second ten packs before the first ten.
    if (forNewUser) std::rotate(names.begin(), names.begin() + 10, names.begin() + 20);
    return names;
}

}  // namespace

std::vector<std::string> NewPackController::packNames = PackOrder(false);
const bool kept = RunStatics::Keep(NewPackController::packNames);

void NewPackController::UpdateNewPackForNewUser() {
    // A missing total marks a first launch. UpdateNewPackForOldUser then writes that key, so this
    // must run before it; later launches keep the order chosen here.
    if (!Settings::Has(totalPackUnlockKey)) Settings::SetInt(packListKey, GameData::GetCurrentLevel() == 0 ? 1 : 0);
}

void NewPackController::UpdateNewPackForOldUser() {
    if (!Settings::Has(totalPackUnlockKey)) SetTotalPackUnlocked(0);
}

void NewPackController::UpdatePackList() {
    packNames = PackOrder(Settings::GetInt(packListKey) == 1);
}

int NewPackController::GetTotalPackUnlocked() {
    return std::clamp(Settings::GetInt(totalPackUnlockKey), 0, packCount);
}

void NewPackController::SetTotalPackUnlocked(int amount) {
    Settings::SetInt(totalPackUnlockKey, amount);
}

void NewPackController::IncreaseTotalPackUnlocked() {
    if (!HasPackToUnlock()) return;
    const int unlocked = GetTotalPackUnlocked();
    SetTotalPackUnlocked(unlocked + 1);
    // The count before the increase is the index of the pack just unlocked: with 3 unlocked it is
    // packNames[3], the fourth.
    Log::Info("Unlocked {}", packNames[unlocked]);
    if (!HasPackToUnlock()) AFramework::Analytics::TrackingManager::I().TrackEvent("OutOfPack");
}

std::string NewPackController::NewestPackName() {
    const int unlocked = GetTotalPackUnlocked();
    return unlocked > 0 ? packNames[unlocked - 1] : "";
}

bool NewPackController::HasPackToUnlock() {
    return GetTotalPackUnlocked() < packCount;
}

int NewPackController::GetLevelProgressUnlockPack() {
    return Settings::GetInt(levelProgressUnlockPackKey);
}

void NewPackController::SetLevelProgressUnlockPack(int amount) {
    Settings::SetInt(levelProgressUnlockPackKey, amount);
}

void NewPackController::IncreaseLevelProgressUnlockPack() {
    Settings::AddInt(levelProgressUnlockPackKey, 1);
}

void NewPackController::ResetLevelProgressUnlockPack() {
    SetLevelProgressUnlockPack(0);
}

// The first three packs cost 2, 3 and 5 levels. With 3 to 19 unlocked the next costs 10, and from
// 20 on it costs 20.
int NewPackController::LevelsToUnlockNewPack() {
    constexpr int firstPacks[] = {2, 3, 5};
    const int unlocked = GetTotalPackUnlocked();
    if (unlocked < std::ssize(firstPacks)) return firstPacks[unlocked];
    return unlocked < 20 ? 10 : 20;
}

bool NewPackController::IsPackDue() {
    return HasPackToUnlock() && GetLevelProgressUnlockPack() >= LevelsToUnlockNewPack();
}

// The count must go up before NewestPackName is read, or the loader would get the previous pack.
// Call it while HasPackToUnlock holds, since otherwise the count and the name stay as they were.
void NewPackController::UnlockPack(int clearedLevel) {
    ResetLevelProgressUnlockPack();
    IncreaseTotalPackUnlocked();
    OnPackUnlock(clearedLevel);
    ObjectLoader::I().UpDateTempTemplates(NewestPackName());
}

void NewPackController::OnPackUnlock(int level) {
    Settings::SetInt(nearestUnlockKey, level);
}

bool NewPackController::NeedPackObjectInLevel(int level) {
    // A pack unlocked at level 30 is featured up to level 40, as 40 - 30 = 10, and no longer at
    // 41. With no unlock stored the default of -10 leaves level 0 within the limit and level 1
    // outside it. The subtraction saturates because a very high level minus a negative one could
    // overflow.
    return SaturatingSubtract(level, Settings::GetInt(nearestUnlockKey, -featuredLevels)) <= featuredLevels;
}

void NewPackController::DeleteDeviceData() {
    Settings::Delete(totalPackUnlockKey);
    Settings::Delete(levelProgressUnlockPackKey);
}
