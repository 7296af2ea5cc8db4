/*
 * Grants each kind through GameData and skips boosters at zero: {2500, 20} gives 2500 coins, 20
 * hints and 20 freezes, but no magnets.
 */
#include "screens/shop/Goods.h"

#include "level/data/GameData.h"

void Goods::Grant() const {
    GameData::IncreaseGem(coins);
    GrantBoosters();
}

void Goods::GrantBoosters() const {
    if (levelBoosters > 0) {
        GameData::IncreaseHint(levelBoosters);
        GameData::IncreaseFreeze(levelBoosters);
    }
    if (startBoosters > 0) {
        GameData::IncreaseMagnet(startBoosters);
        GameData::IncreaseTimeBooster(startBoosters);
    }
}
