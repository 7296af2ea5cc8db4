#pragma once

/// What a purchase puts into the player's stock.
struct Goods {
    int coins = 0;
    /// Of each: hint and freeze.
    int levelBoosters = 0;
    /// Of each: magnet and extra time.
    int startBoosters = 0;

    void Grant() const;
    /// For a screen whose coin fly adds the coins itself.
    void GrantBoosters() const;
};

/// The contents of the products, for the screens that show them and the handlers that grant them.
namespace Bundles {

inline constexpr Goods Beginner{200, 5, 5};
inline constexpr Goods SpecialNoAds{200};
inline constexpr Goods Master{500, 5, 5};
inline constexpr Goods Super{1000, 10, 10};
inline constexpr Goods Mega{2000, 20, 20};
inline constexpr Goods Giant{4000, 40, 40};
inline constexpr Goods Legend{8000, 80, 80};
inline constexpr Goods CoinPacks[] = {{150}, {500}, {1000}, {2000}, {4000}, {8000}};
/// For waiting six hours.
inline constexpr Goods FreeCoins{10};

inline constexpr Goods Holiday{2500, 20};
inline constexpr Goods Christmas1{800, 8};
inline constexpr Goods Christmas2{2500, 20};

}  // namespace Bundles
