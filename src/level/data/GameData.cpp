/*
 * Keeps the player's progress, balances, switches and flags as separate keyed settings. Each
 * integer is described once by a StoredInt, which pairs its key with the value of a fresh install,
 * and the public methods are thin calls on those constants, so nothing is cached in memory. Chest
 * claims also pass through CountClaim, which reports chosen totals to analytics. The saved board
 * is kept as plain text that is not interpreted here.
 */
#include "level/data/GameData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"

namespace {

namespace Settings = Engine::Settings;

/// An integer setting with its value on a fresh install. A switch is on at exactly 1.
struct StoredInt {
    // Values are found by this name, so renaming a key makes whatever is stored under the old one
    // read as the initial value.
    std::string_view key;
    int initial = 0;

    int Get() const { return Settings::GetInt(key, initial); }
    bool IsOn() const { return Get() == 1; }
    void Set(int value) const { Settings::SetInt(key, value); }
    void Reset() const { Set(initial); }
    // Passing the initial value makes the first change start from it: with no hints stored yet,
    // adding 2 gives 5 + 2 = 7.
    int Add(int amount) const { return Settings::AddInt(key, amount, initial); }
};

constexpr StoredInt levelIndex{"level", 0};
constexpr StoredInt startIndex{"startIndex", 20};
// The same number goes by three names: coins here, diamond in storage and Gem in the methods.
constexpr StoredInt coins{"diamond", 0};
constexpr StoredInt hints{"hint", 5};
constexpr StoredInt freezes{"freeze", 5};
constexpr StoredInt magnets{"magnet", 3};
constexpr StoredInt timeBoosters{"timeBooster", 3};

constexpr StoredInt nextLevelChest{"LevelChestReward", 1};
constexpr StoredInt levelChestsClaimed{"ClaimLevelChestTime", 0};
constexpr StoredInt chestStars{"StarChestProgress", 0};
constexpr StoredInt starChestsClaimed{"ClaimStarChestTime", 0};
constexpr StoredInt starMultiple{"StarMultipleCount", 3};
constexpr StoredInt sessions{"session", 0};

constexpr StoredInt sound{"sound", 1};
constexpr StoredInt music{"music", 1};
constexpr StoredInt vibrate{"vibrate", 1};
constexpr StoredInt autoFill{"autoFill", 1};
constexpr StoredInt liveMode{"liveMode", 1};

constexpr StoredInt firstSplash{"firstSplash", 1};
constexpr StoredInt leaderboardSignIn{"isLoginLB", 0};
constexpr StoredInt adsRemoved{"RemoveAds", 0};
constexpr StoredInt usedHint{"usedHint", 0};
constexpr StoredInt usedFreeze{"usedFreeze", 0};
constexpr StoredInt hintUnlockShown{"HintBoosterAnim", 0};
constexpr StoredInt freezeUnlockShown{"FreezeBoosterAnim", 0};
constexpr StoredInt tutorialFinished{"finishTut", 0};
constexpr StoredInt oldUser{"isOld", 0};
constexpr StoredInt sharedFacebook{"sharedFacebook", 0};
constexpr StoredInt sharedTwitter{"sharedTwitter", 0};

constexpr std::string_view savedBoardKey = "gameData";
constexpr std::string_view firstOpenKey = "firstopen";
// Two of these have no StoredInt here, so their keys are spelled out. The start index, the flags
// and the claim counts are not listed and outlive DeleteDeviceData.
constexpr std::string_view accountKeys[] = {levelIndex.key,   coins.key,      hints.key,
                                            freezes.key,      "shuffle",      magnets.key,
                                            timeBoosters.key, chestStars.key, "UnlimitHeartExpiryDate"};

// Adds the claim first and reports it only if the new total is listed: the fourth star chest sends
// ua_claim_star_chest_4, while the fifth is just counted.
void CountClaim(StoredInt claims, std::string_view eventPrefix, std::initializer_list<int> reportedCounts) {
    const int count = claims.Add(1);
    if (std::ranges::count(reportedCounts, count) == 0) return;
    AFramework::Analytics::TrackingManager::I().TrackEvent(fmt::format("{}{}", eventPrefix, count));
}

}  // namespace

int GameData::GetCurrentLevel() {
    return levelIndex.Get();
}

void GameData::IncreaseLevel() {
    levelIndex.Add(1);
}

void GameData::ForceUpdateLevel(int level) {
    levelIndex.Set(level);
}

int GameData::GetCurrentStartIndex() {
    return startIndex.Get();
}

void GameData::IncreaseStartIndex(int amount) {
    startIndex.Add(amount);
}

int GameData::GetGem() {
    return coins.Get();
}

void GameData::IncreaseGem(int amount) {
    Engine::Log::Info("IncreaseGem: {}", amount);
    coins.Add(amount);
}

void GameData::SetGem(int gem) {
    coins.Set(gem);
}

int GameData::GetHint() {
    return hints.Get();
}

void GameData::IncreaseHint(int amount) {
    hints.Add(amount);
}

void GameData::SetHint(int hint) {
    hints.Set(hint);
}

int GameData::GetFreeze() {
    return freezes.Get();
}

void GameData::IncreaseFreeze(int amount) {
    freezes.Add(amount);
}

void GameData::SetFreeze(int freeze) {
    freezes.Set(freeze);
}

int GameData::GetMagnet() {
    return magnets.Get();
}

void GameData::IncreaseMagnet(int amount) {
    magnets.Add(amount);
}

void GameData::SetMagnet(int magnet) {
    magnets.Set(magnet);
}

int GameData::GetTimeBooster() {
    return timeBoosters.Get();
}

void GameData::IncreaseTimeBooster(int amount) {
    timeBoosters.Add(amount);
}

void GameData::SetTimeBooster(int timeBooster) {
    timeBoosters.Set(timeBooster);
}

int GameData::GetLevelChestRewardNext() {
    return nextLevelChest.Get();
}

void GameData::SetLevelChestRewardNext(int number) {
    nextLevelChest.Set(number);
}

void GameData::ResetLevelChestProgress() {
    nextLevelChest.Reset();
}

void GameData::OnClaimLevelChest() {
    // The next chest follows from the level, not from the last chest, so a late claim skips those
    // in between. At index 9 it is 10 / 5 + 1 = 3; at index 14 it is 15 / 5 + 1 = 4. SaturatingAdd
    // keeps the largest possible level from overflowing.
    nextLevelChest.Set(Engine::SaturatingAdd(GetCurrentLevel(), 1) / levelsPerChest + 1);
    CountClaim(levelChestsClaimed, "ua_claim_level_chest_", {2, 4, 6, 8, 10});
}

int GameData::GetStarChestProgress() {
    return chestStars.Get();
}

void GameData::SetStarChestProgress(int progress) {
    // Stores the value as given; the cap at starsPerChest is applied only in
    // IncreaseStarChestProgress.
    chestStars.Set(progress);
}

void GameData::IncreaseStarChestProgress(int amount) {
    // Stars beyond a full chest are lost: 990 + 25 is stored as 1000. The sum has to saturate,
    // because a wrapped one would be negative and pass under the cap.
    chestStars.Set(std::min(Engine::SaturatingAdd(chestStars.Get(), amount), starsPerChest));
}

void GameData::ResetStarChestProgress() {
    chestStars.Reset();
    CountClaim(starChestsClaimed, "ua_claim_star_chest_", {4, 8, 12, 16, 20});
}

int GameData::GetStarMultipleCount() {
    return starMultiple.Get();
}

void GameData::IncreaseStarMultipleCount(int amount) {
    starMultiple.Add(amount);
}

void GameData::ResetStarMultipleCount() {
    // Goes back to 3, the initial value, not to 0.
    starMultiple.Reset();
}

bool GameData::GetIsSound() {
    return sound.IsOn();
}

void GameData::SetIsSound(bool on) {
    // The bool is stored as 1 or 0, which is what IsOn compares with.
    sound.Set(on);
}

bool GameData::GetIsMusic() {
    return music.IsOn();
}

void GameData::SetIsMusic(bool on) {
    music.Set(on);
}

bool GameData::GetIsVibrate() {
    return vibrate.IsOn();
}

void GameData::SetIsViBrate(bool on) {
    vibrate.Set(on);
}

bool GameData::IsAutoFill() {
    return autoFill.IsOn();
}

void GameData::SetAutoFill(bool on) {
    autoFill.Set(on);
}

bool GameData::IsLiveMode() {
    return liveMode.IsOn();
}

void GameData::SetLiveMode(bool on) {
    liveMode.Set(on);
}

bool GameData::IsFirstSplash() {
    return firstSplash.IsOn();
}

void GameData::FirstSplash() {
    firstSplash.Set(false);
}

bool GameData::IsLoginedLB() {
    return leaderboardSignIn.IsOn();
}

void GameData::LoginLB() {
    leaderboardSignIn.Set(true);
}

void GameData::NotLoginLB() {
    leaderboardSignIn.Set(false);
}

bool GameData::IsRemoveAds() {
    return adsRemoved.IsOn();
}

void GameData::OnRemoveAds() {
    adsRemoved.Set(true);
}

bool GameData::UsedToUseHint() {
    return usedHint.IsOn();
}

void GameData::SaveUsedToUsedHint() {
    usedHint.Set(true);
}

bool GameData::UsedToUseFreeze() {
    return usedFreeze.IsOn();
}

void GameData::SaveUsedTouseFreeze() {
    usedFreeze.Set(true);
}

bool GameData::ShouldShowHintBoosterAnim() {
    // True until ShowHintBoosterAnim has been called, which merely records that; no method here
    // turns it back.
    return hintUnlockShown.Get() == 0;
}

void GameData::ShowHintBoosterAnim() {
    hintUnlockShown.Set(true);
}

bool GameData::ShouldShowFreezeBoosterAnim() {
    return freezeUnlockShown.Get() == 0;
}

void GameData::ShowFreezeBoosterAnim() {
    freezeUnlockShown.Set(true);
}

bool GameData::IsFinishTutorial() {
    return tutorialFinished.IsOn();
}

void GameData::FinishTutorial() {
    tutorialFinished.Set(true);
}

void GameData::ClearTutorialData() {
    tutorialFinished.Set(false);
}

bool GameData::IsOldUser() {
    return oldUser.IsOn();
}

void GameData::SetOldUser() {
    oldUser.Set(true);
}

bool GameData::IsSharedFacebook() {
    return sharedFacebook.IsOn();
}

void GameData::SetSharedFacebook() {
    sharedFacebook.Set(true);
}

bool GameData::IsSharedTwitter() {
    return sharedTwitter.IsOn();
}

void GameData::SetSharedTwitter() {
    sharedTwitter.Set(true);
}

bool GameData::HasSaveGame() {
    // Tells only that some text is stored. Whether it is a board that can be played is for
    // SavedBoard::Parse to find out.
    return !GetGameData().empty();
}

std::string GameData::GetGameData() {
    return Settings::GetString(savedBoardKey);
}

void GameData::SaveGame(std::string_view gameData) {
    Settings::SetString(savedBoardKey, gameData);
}

void GameData::ClearSaveGame() {
    Settings::Delete(savedBoardKey);
}

int GameData::GetSessions() {
    return sessions.Get();
}

void GameData::IncreaseSession() {
    GameEventLog::LogSession(sessions.Add(1));
}

void GameData::SetFirstOpenTime() {
    // Without the check, each call would move the date forward.
    if (!Settings::Has(firstOpenKey)) Settings::SetString(firstOpenKey, Engine::WallClock::UtcNow().PackedText());
}

Engine::DateTime GameData::GetFirstOpenDate() {
    // Text that cannot be read falls back to the present as well. Nothing is stored then, so the
    // answer moves on from call to call.
    return Engine::DateTime::FromPackedText(Settings::GetString(firstOpenKey)).value_or(Engine::WallClock::UtcNow());
}

void GameData::DeleteDeviceData() {
    // A deleted key reads as its initial value again: 5 hints and freezes, 3 magnets and time
    // boosters, level 0. The saved board stays, and RestoreGame drops it when it finds the level
    // at 0.
    for (const std::string_view key : accountKeys) Settings::Delete(key);
}
