/*
 * Fills in the closing parameters of a revenue event and supplies the mediation network's name
 * from the settings.
 */
#include "services/ads/AdRevenue.h"

#include "engine/resources/Assets.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"

namespace AFramework::Ads {

using namespace Engine;

void AddRevenueAndProgress(Platform::EventParameters& parameters, double dollars) {
    const GameManager* game = Scene::Find<GameManager>();
    parameters["valuemicros"] = dollars * 1e6;
    parameters["value"] = dollars;
    parameters["currency"] = "USD";
    // One is added to the level index, so 0 is reported as "1", which is also the value without a
    // GameManager.
    parameters["level_name"] = std::to_string(SaturatingAdd(game ? game->currentLevel : 0, 1));
    parameters["param_coin"] = GameData::GetGem();
}

std::string MediationName() {
    return Assets::SettingText("mediation.name");
}

}  // namespace AFramework::Ads
