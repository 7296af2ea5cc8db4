#pragma once

#include "level/states/GameState.h"

/// After a cleared level: shows that level's coins dropping into the piggy bank, then leads on to the star multiplier.
class StatePiggyBankAnimation final : public GameState {
public:
    /// Stores a won level's coins in the bank, in the frame that counts the win, so that no kill parts the two. The
    /// popup then shows them falling in, or spilling past a bank that was full already.
    static void PayLevelCoins();

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    void PlayAnimCoinToPiggy();
    /// For a full bank, off which the coins bounce.
    void PlayAnimCoinToPiggyAndOut();
    void CoinToPiggy();
    void CoinToPiggyAndOut();
    void AfterAnimation();

    /// The coins vanish between the two halves of the bank.
    Engine::Handle<Engine::Object> Front, Back, CoinEffectParent;
    Engine::Handle<Engine::Object> CoinTextHolder;
    Engine::Handle<Engine::Text> PiggyQuantity;
    Engine::Template Coin;
    /// The points between which the coins fly.
    Engine::Handle<Engine::Object> InsidePB, OutsidePB, RightBorder, LeftBorder;

private:
    void Update() override;
    /// Calls `launch` for each coin in turn and `land`, with the coin's number from 1, `landing` seconds after it.
    void Shower(Engine::Action launch, float landing, std::function<void(int)> land);
    Engine::Object& SpawnCoin();
    void Jolt(const std::string& sound);

    int quantityFrom = 0;
    /// The bank was full when the level paid, and took nothing.
    static inline bool isSpilling = false;
};

void LayOutPiggyBankAnimation(Engine::Object& root);
