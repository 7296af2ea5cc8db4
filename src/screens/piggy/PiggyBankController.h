#pragma once

/// The coins that the player saves up by clearing levels, and may buy all at once.
class PiggyBankController {
public:
    PiggyBankController() = delete;

    static constexpr int MAX = 600;
    static constexpr int CAN_BUY = 300;
    static constexpr char PROGRESS[] = "PiggyBankProgress";

    static int GetPiggybankProgress();
    /// Stops at a full bank.
    static void IncreaseProgress(int amount);
    static bool CanBuy() { return GetPiggybankProgress() >= CAN_BUY; }
    static bool IsFull() { return GetPiggybankProgress() == MAX; }
    static void OnBought() { Reset(); }
    static void Reset();
};
