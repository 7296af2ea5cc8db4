/*
 * Shows the coins even at zero, but a booster only when its count is above zero.
 */
#include "screens/shop/GoodsRow.h"

Theme::Widget GoodsRow(Theme::Widget parent, const Goods& goods, float iconSize) {
    const Theme::Widget row = parent.Row(iconSize * 0.12f);
    row.Amount("Icons/Coin", std::to_string(goods.coins), iconSize).Caption().Tinted(Theme::Gold.main);
    // Each count covers two boosters: {800, 8} gives 800 coins, x8 hint and x8 freeze.
    const std::pair<const char*, int> boosters[] = {
        {"Icons/Hint", goods.levelBoosters},
        {"Icons/Freeze", goods.levelBoosters},
        {"Icons/Magnet", goods.startBoosters},
        {"Icons/ExtraTime", goods.startBoosters},
    };
    for (const auto& [icon, count] : boosters) {
        if (count > 0) row.Amount(icon, fmt::format("x{}", count), iconSize);
    }
    return row;
}
