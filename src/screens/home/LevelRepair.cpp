/*
 * Checks the whole order before changing anything, then moves the player to the level it names.
 */
#include "screens/home/LevelRepair.h"

#include "engine/core/TextForms.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"

using namespace Engine;

void RepairLevel(std::string_view order, std::string_view userId) {
    const std::vector<std::string> fields = TextForms::Split(order, ',');
    if (fields.size() != 3 || fields[0] != userId) return;
    const std::optional<int> level = TextForms::ParseInt(fields[1], TextForms::Parsing::Lenient);
    const std::string& flagKey = fields[2];
    if (!level || *level < 0 || Settings::GetInt(flagKey) != 0) return;

    // Home's Play would otherwise resume the old level's board.
    GameManager::I().ClearSaveGame();
    GameData::ForceUpdateLevel(*level);
    GameData::ResetLevelChestProgress();
    // Set last, so an order cut short runs again.
    Settings::SetInt(flagKey, 1);
}
