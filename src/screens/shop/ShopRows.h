#pragma once

#include "engine/ui/Text.h"

/// Something that the shop sells.
class ShopRow : public Engine::Component {
public:
    void OnPurchaseFail();

    Engine::Handle<Engine::Text> Coin;
};

/// Coins alone.
class ShopPack final : public ShopRow {
public:
    void UpdateUI(int coin) { Coin->text = std::to_string(coin); }
};

/// Coins with boosters, or the removal of the ads.
class ShopBundle final : public ShopRow {
public:
    /// `hint` counts the magnets too, and `freeze` the extra time.
    void UpdateUI(int coin, int hint, int freeze);

    Engine::Handle<Engine::Text> Hint;
    Engine::Handle<Engine::Text> Freeze;
    Engine::Handle<Engine::Text> Magnet;
    Engine::Handle<Engine::Text> ExtraTime;
};
