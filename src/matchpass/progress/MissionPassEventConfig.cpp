/*
 * Converts one pass event to JSON and back, checks whether it is usable, and picks the theme of
 * its current season. Read leaves the schedule to the base, while Write lists those fields itself,
 * so a new schedule field must be added there too.
 */
#include "matchpass/progress/MissionPassEventConfig.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "matchpass/definition/MissionPassConfig.h"

namespace MetaLayer::MissionPass {

void MissionPassEventConfig::Read(const Json& record) {
    DefaultEventConfig::Read(record);
    remoteConfigKey = JsonRead::String(record, "remoteConfigKey");
    levelRequired = JsonRead::Int(record, "levelRequired");
    configData = JsonRead::String(record, "configData");
    themes.clear();
    // An entry that cannot be read as a number becomes 0 instead of being dropped, so the later
    // themes keep their turn.
    for (const Json& theme : JsonRead::Array(record, "themes")) themes.push_back(JsonRead::AsInt(theme).value_or(0));
}

Json MissionPassEventConfig::Write() const {
    Json record{
        {"SUPPORTED_FORMATS", SUPPORTED_FORMATS}, {"enable", enable}, {"startDate", startDate}, {"endDate", endDate}};
    if (loop) record["loop"] = {{"type", loop->type}, {"value", loop->value}, {"delay", loop->delay}};
    record.update({{"remoteConfigKey", remoteConfigKey},
                   {"levelRequired", levelRequired},
                   {"configData", configData},
                   {"themes", themes}});
    return record;
}

bool MissionPassEventConfig::IsValid() const {
    return DefaultEventConfig::IsValid() && levelRequired > 0 && MissionPassConfig::VerifyConfig(configData);
}

int MissionPassEventConfig::GetThemeIndex() const {
    const int season = GetSeason();
    // With themes 4, 7 and 9, season 5 gives (5 - 1) % 3 = 1, so theme 7. The empty test also
    // prevents a remainder by zero.
    const int index = season > 0 && !themes.empty() ? themes[std::size_t(season - 1) % themes.size()] : 0;
    Engine::Log::Info("Theme index: {}", index);
    return index;
}

}  // namespace MetaLayer::MissionPass
