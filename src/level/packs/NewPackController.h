#pragma once

#include <string>
#include <vector>

/// The player's way through the toy packs, kept in the stored settings.
class NewPackController {
public:
    NewPackController() = delete;

    static constexpr int packCount = 105;
    static constexpr const char* totalPackUnlockKey = "totalPack";
    static constexpr const char* levelProgressUnlockPackKey = "levelProgressUnlockPack";

    /// The folders under "Packs/", in the order in which this player unlocks them.
    static std::vector<std::string> packNames;

    // Once per launch, in this order.
    static void UpdateNewPackForNewUser();
    static void UpdateNewPackForOldUser();
    static void UpdatePackList();

    /// From 0 to packCount, whatever is stored.
    static int GetTotalPackUnlocked();
    static void SetTotalPackUnlocked(int amount);
    static void IncreaseTotalPackUnlocked();
    static bool HasPackToUnlock();
    /// Empty while none is unlocked.
    static std::string NewestPackName();

    /// Levels cleared since the last unlock.
    static int GetLevelProgressUnlockPack();
    static void SetLevelProgressUnlockPack(int amount);
    static void IncreaseLevelProgressUnlockPack();
    static void ResetLevelProgressUnlockPack();
    static int LevelsToUnlockNewPack();

    /// The levels cleared since the last unlock have earned the next pack, which has yet to be unlocked.
    static bool IsPackDue();
    /// Unlocks the next pack, earned by clearing that level, and has the loader take its toys.
    static void UnlockPack(int clearedLevel);
    static void OnPackUnlock(int level);
    /// Whether the newest pack is still featured in that level.
    static bool NeedPackObjectInLevel(int level);

    static void DeleteDeviceData();
};
