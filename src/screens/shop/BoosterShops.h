#pragma once

#include "level/states/GameState.h"

class CoinPart;

/// A popup that sells a few of one booster for coins, and opens the shop when the coins are too few.
class BoosterShop : public GameState {
public:
    struct Terms {
        int price = 0;
        int quantity = 0;
        void (*addToStock)(int amount) = nullptr;
        const char* analyticsEvent = "";
    };

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    void OnBuyClicked();
    /// Goes back to where the player ran out.
    virtual void OnCloseClicked() = 0;

    const Terms terms;
    Engine::Handle<::CoinPart> CoinPart;

protected:
    explicit BoosterShop(Terms terms) : terms(terms) {}

    static void ReturnToLevel();
    static void ReturnToBoosterSelection();
};

class StateShopFreeze final : public BoosterShop {
public:
    static constexpr int freezrprice = 90;
    static constexpr int freezeQuantity = 3;

    StateShopFreeze();
    void OnCloseClicked() override;
};

class StateShopHint final : public BoosterShop {
public:
    static constexpr int hintPrice = 90;
    static constexpr int hintQuantity = 3;

    StateShopHint();
    void OnCloseClicked() override;
};

class StateShopMagnet final : public BoosterShop {
public:
    static constexpr int magnetPrice = 190;
    static constexpr int magnetQuantity = 3;

    StateShopMagnet();
    void OnCloseClicked() override;
};

class StateShopTime final : public BoosterShop {
public:
    static constexpr int timePrice = 290;
    static constexpr int timeQuantity = 3;

    StateShopTime();
    void OnCloseClicked() override { ReturnToBoosterSelection(); }
};

// After LayOutShop, which keeps their coin counters up to date.
void LayOutShopFreeze(Engine::Object& root);
void LayOutShopHint(Engine::Object& root);
void LayOutShopMagnet(Engine::Object& root);
void LayOutShopTime(Engine::Object& root);
