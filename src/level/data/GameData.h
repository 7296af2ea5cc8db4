#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// The player's progress and preferences. Every call goes straight to the stored settings, so two readers always agree.
/// Nothing is validated: an Increase takes a signed amount, and whoever spends checks the balance first.
class GameData {
public:
    GameData() = delete;

    static constexpr int levelsPerChest = 5;
    static constexpr int starsPerChest = 1000;

    // The level.
    /// The index of the level to play next. Players see it plus one; 0 is the tutorial.
    static int GetCurrentLevel();
    static void IncreaseLevel();
    static void ForceUpdateLevel(int level);
    /// Where in the list of objects a level's types begin.
    static int GetCurrentStartIndex();
    static void IncreaseStartIndex(int amount);

    // Coins and boosters.
    static int GetGem();
    static void IncreaseGem(int amount);
    static void SetGem(int gem);
    static int GetHint();
    static void IncreaseHint(int amount);
    static void SetHint(int hint);
    static int GetFreeze();
    static void IncreaseFreeze(int amount);
    static void SetFreeze(int freeze);
    static int GetMagnet();
    static void IncreaseMagnet(int amount);
    static void SetMagnet(int magnet);
    static int GetTimeBooster();
    static void IncreaseTimeBooster(int amount);
    static void SetTimeBooster(int timeBooster);

    // Chests and the star multiplier.
    /// The number of the next level chest, from 1.
    static int GetLevelChestRewardNext();
    static void SetLevelChestRewardNext(int number);
    static void ResetLevelChestProgress();
    static void OnClaimLevelChest();
    static int GetStarChestProgress();
    static void SetStarChestProgress(int progress);
    /// Stops at a full chest.
    static void IncreaseStarChestProgress(int amount);
    /// Empties the chest, and counts that as a claim.
    static void ResetStarChestProgress();
    static int GetStarMultipleCount();
    static void IncreaseStarMultipleCount(int amount);
    static void ResetStarMultipleCount();

    // Switches.
    static bool GetIsSound();
    static void SetIsSound(bool on);
    static bool GetIsMusic();
    static void SetIsMusic(bool on);
    static bool GetIsVibrate();
    static void SetIsViBrate(bool on);
    static bool IsAutoFill();
    static void SetAutoFill(bool on);
    static bool IsLiveMode();
    static void SetLiveMode(bool on);

    // Flags, each followed by what changes it.
    /// The first-run panel has yet to be accepted.
    static bool IsFirstSplash();
    static void FirstSplash();
    /// The last sign-in to the leaderboard succeeded.
    static bool IsLoginedLB();
    static void LoginLB();
    static void NotLoginLB();
    static bool IsRemoveAds();
    static void OnRemoveAds();
    static bool UsedToUseHint();
    static void SaveUsedToUsedHint();
    static bool UsedToUseFreeze();
    static void SaveUsedTouseFreeze();
    static bool ShouldShowHintBoosterAnim();
    static void ShowHintBoosterAnim();
    static bool ShouldShowFreezeBoosterAnim();
    static void ShowFreezeBoosterAnim();
    static bool IsFinishTutorial();
    static void FinishTutorial();
    static void ClearTutorialData();
    static bool IsOldUser();
    static void SetOldUser();
    static bool IsSharedFacebook();
    static void SetSharedFacebook();
    static bool IsSharedTwitter();
    static void SetSharedTwitter();

    // The board of an unfinished level.
    static bool HasSaveGame();
    static std::string GetGameData();
    static void SaveGame(std::string_view gameData);
    static void ClearSaveGame();

    // The installation.
    static int GetSessions();
    static void IncreaseSession();
    /// Only the first call ever counts.
    static void SetFirstOpenTime();
    /// In UTC; now, while none is recorded.
    static Engine::DateTime GetFirstOpenDate();
    /// Forgets the level, the coins, the boosters and the star chest, for when the player's account is reset or
    /// deleted.
    static void DeleteDeviceData();
};
