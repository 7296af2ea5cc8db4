/*
 * Gives the product keys one spelling in code, as constants that are compared by containment and
 * so must stay distinct as substrings.
 */
#pragma once

/// The keys of assets/IAPProductCatalog.json. A key also matches every id that contains it, so none contains another.
namespace Products {

inline constexpr char RemoveAdsOnly[] = "RemoveAdsOnly";
inline constexpr char RemoveAdsSpecial[] = "RemoveAdsSpecial";
inline constexpr char BeginnerBundle[] = "BeginnerBundle";
inline constexpr char MasterBundle[] = "MasterBundle";
inline constexpr char SuperBundle[] = "SuperBundle";
inline constexpr char MegaBundle[] = "MegaBundle";
inline constexpr char GiantBundle[] = "GiantBundle";
inline constexpr char LegendBundle[] = "LegendBundle";
// The digit ends the key, so a "CoinPack10" would contain "CoinPack1" and break that rule.
inline constexpr char CoinPack1[] = "CoinPack1";
inline constexpr char CoinPack2[] = "CoinPack2";
inline constexpr char CoinPack3[] = "CoinPack3";
inline constexpr char CoinPack4[] = "CoinPack4";
inline constexpr char CoinPack5[] = "CoinPack5";
inline constexpr char CoinPack6[] = "CoinPack6";
inline constexpr char PiggyBank[] = "PiggyBank";
inline constexpr char SeasonPass[] = "SeasonPass";
// The spaces belong to the key. Two digits leave room up to 99: "Event Offer 10" does not contain
// "Event Offer 01".
inline constexpr char EventOffer01[] = "Event Offer 01";
inline constexpr char EventOffer02[] = "Event Offer 02";
inline constexpr char EventOffer03[] = "Event Offer 03";

}  // namespace Products
