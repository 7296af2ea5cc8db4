// The remote configuration, an object of texts, as the game fetches it at start-up: the tuning values, the list of
// timed events under "GameEvent", each event's record, and the season pass's definition that a record names.

#include "FuzzGame.h"
#include "common/JsonRead.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "events/GameEventConfig.h"
#include "matchpass/definition/MissionPassConfig.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"
#include "matchpass/progress/MissionPassEventConfig.h"
#include "services/framework/CloudAuth.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace MetaLayer::MissionPass;
using namespace PMQGameEvent;

namespace {

void AskEverything(const DefaultEventConfig& record) {
    if (!record.IsValid()) return;
    record.StartDate();
    record.EndDate();
    record.IsInEvent();
    record.IsPreEvent();
    record.IsEndEvent();
    record.IsInDelayTime();
    const int season = record.GetSeason();
    record.GetSeasonStartDate(season);
    record.GetSeasonEndDate(season);
}

void ReadPass(const MissionPassEventConfig& record) {
    AskEverything(record);
    if (!record.IsValid()) return;
    record.GetThemeIndex();
    const std::string definition = RemoteText(record.remoteConfigKey);
    if (!MissionPassConfig::VerifyConfig(definition)) return;
    const MissionPassCheckPointManager manager(JsonRead::Parse(definition).value_or(nullptr), {});
    manager.HasRewardToClaim();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<Json> values = JsonRead::Parse(Fuzz::Text(data, size));
    if (!values || !values->is_object()) return 0;

    // A fresh start: the values of the last run would be read where these do not convert.
    Fuzz::Services services(std::move(*values));
    RemoteConfigMgr::isFinish = false;
    Engine::Object& loading = Engine::Scene::Create("Services");
    loading.Add<RemoteConfigMgr>();
    loading.Add<AFramework::CloudService::CloudAuth>();
    services.WaitUntil([] { return RemoteConfigMgr::isFinish; });
    Fuzz::Check(RemoteConfigMgr::adBreakOption >= RemoteConfigMgr::NoAdBreak &&
                    RemoteConfigMgr::adBreakOption <= RemoteConfigMgr::AudioAdBreak,
                "an ad break option out of range");

    const std::optional<GameEventConfig> list = GameEventConfig::Parse(RemoteText("GameEvent"));
    std::vector<MissionPassEventConfig> passes;
    for (const GameEventData& event : list ? list->events : std::vector<GameEventData>()) {
        if (const auto record = event.FetchConfig<DefaultEventConfig>()) AskEverything(*record);
        if (const auto record = event.FetchConfig<MissionPassEventConfig>()) {
            ReadPass(*record);
            passes.push_back(*record);
        }
    }
    const MissionPassEventConfigList stored("ClassicMissionPass", std::move(passes));
    if (const auto current = stored.GetEventConfig()) ReadPass(*current);
    return 0;
}
