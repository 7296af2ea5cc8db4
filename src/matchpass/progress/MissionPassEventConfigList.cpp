/*
 * Keeps the list of pass events in the stored settings and chooses the one that the player joins.
 * Fetched records are completed with their remote text, checked, merged by key and saved.
 * UpdateCurrentEvent then tries three ways in turn: the season that the progress belongs to, the
 * event that it names, and the newest running event. The choice is held only as a key in
 * _eventToJoin, which GetEventConfig looks up in the list. List order matters throughout, because
 * a later entry counts as newer and has priority.
 */
#include <ranges>

#include "common/JsonRead.h"
#include "engine/core/TextForms.h"
#include "engine/storage/Settings.h"
#include "events/GameEventConfig.h"
#include "matchpass/MissionPassUtilities.h"
#include "matchpass/progress/MissionPassEventConfig.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using TextForms::BoolText;

namespace {

std::string DateText(const std::optional<DateTime>& date) {
    return date ? date->Format("%Y-%m-%d %H:%M:%S") : "";
}

void LogSchedule(const MissionPassEventConfig& config) {
    const int season = config.GetSeason();
    std::string themes;
    for (const int theme : config.themes) themes += fmt::format("{},", theme);
    Log::Info(
        "{} (required level {})\nIsInEvent: {}\nIsPreEvent: {}\nIsEnabled: {}\nIsEndEvent: {}\nIsInSeason: {}\n"
        "IsInDelayTime: {}\nGetSeason: {}\nGetSeasonStartDate: {}\nGetSeasonEndDate: {}\nGetConfigData: {}\nTheme "
        "list: {}",
        config.Key, config.levelRequired, BoolText(config.IsInEvent()), BoolText(config.IsPreEvent()),
        BoolText(config.enable), BoolText(config.IsEndEvent()), BoolText(config.IsInSeason()),
        BoolText(config.IsInDelayTime()), season, DateText(config.GetSeasonStartDate(season)),
        DateText(config.GetSeasonEndDate(season)), config.configData, themes.empty() ? "No theme" : themes);
}

/// Gives a fetched record its remote text, and its key if that makes it valid.
bool Complete(MissionPassEventConfig& config) {
    // The text must be in place before IsValid, which verifies configData.
    config.configData = PMQGameEvent::RemoteText(config.Key);
    const bool valid = config.IsValid();
    Log::Info("{} is valid: {}", config.Key, BoolText(valid));
    if (!valid) return false;
    // Merge compares this field of the listed events with the Key of a fetched one, so the two
    // must be equal for a later fetch to find this event again.
    config.remoteConfigKey = config.Key;
    LogSchedule(config);
    return true;
}

/// A listed event stays on offer while it is enabled, the remote configuration still has its text, and it passes
/// today's check (an older build may have kept one that does not). Otherwise it would be chosen for ever, and hide
/// every pass that came after it.
bool IsOffered(const MissionPassEventConfig& config) {
    // The remote text is only tested for being there. IsValid goes by the copy in configData.
    return config.enable && !PMQGameEvent::RemoteText(config.remoteConfigKey).empty() && config.IsValid();
}

}  // namespace

MissionPassEventConfigList::MissionPassEventConfigList(std::string missionPassName,
                                                       std::vector<MissionPassEventConfig> configs)
    : missionPassName(std::move(missionPassName)) {
    // The stored list must be loaded first: LoadData clears the list, and the fetch ends by saving
    // it, so the other order would lose either the fetched or the stored events.
    LoadData();
    FetchAndCacheConfigs(std::move(configs));
}

void MissionPassEventConfigList::LoadData() {
    Log::Info("LoadData");
    const auto stored = JsonRead::Parse(Settings::GetString(GetPlayerPrefsKey()));
    // Without readable text the list stays as it is.
    if (!stored) return;
    missionPassEventConfigs.clear();
    for (const Json& record : JsonRead::Array(*stored, "missionPassEventConfigs"))
        missionPassEventConfigs.emplace_back().Read(record);
    Log::Info("{}", ToText());
}

void MissionPassEventConfigList::SaveData() const {
    const std::string text = ToText();
    Log::Info("{}", text);
    Settings::SetString(GetPlayerPrefsKey(), text);
}

std::string MissionPassEventConfigList::ToText() const {
    Json records = Json::array();
    for (const auto& config : missionPassEventConfigs) records.push_back(config.Write());
    return JsonRead::Dump({{"missionPassEventConfigs", records}, {"missionPassName", missionPassName}});
}

void MissionPassEventConfigList::FetchAndCacheConfigs(std::vector<MissionPassEventConfig> configs) {
    // An empty fetch neither changes nor saves the list, so the events seen earlier remain.
    if (configs.empty()) return;
    MissionPassUtilities::Log("MissionPass - FetchAndCacheConfigs - Print All Config", "green");
    std::vector<MissionPassEventConfig> valid;
    for (auto& config : configs) {
        if (Complete(config)) valid.push_back(config);
    }
    MissionPassUtilities::Log("MissionPass - FetchAndCacheConfigs - Print All Config End", "green");

    // Taken before the merge fills the list. It decides only what is logged.
    const bool wasEmpty = missionPassEventConfigs.empty();
    if (wasEmpty) Log::Info("AddRange");
    for (const auto& config : valid) Merge(config, !wasEmpty);
    for (const auto& config : missionPassEventConfigs) {
        if (config.IsValid()) MissionPassUtilities::Log(config.remoteConfigKey, "yellow");
    }
    SaveData();
}

// A known event is replaced where it stands and so keeps its priority, while a new one goes to the
// end. With A and B listed, fetching B and C gives A, B, C, and the backward searches try C first.
void MissionPassEventConfigList::Merge(const MissionPassEventConfig& fetched, bool logAdding) {
    const auto isSameEvent = [&](const MissionPassEventConfig& listed) {
        return listed.remoteConfigKey == fetched.Key;
    };
    if (std::ranges::any_of(missionPassEventConfigs, isSameEvent)) {
        std::ranges::replace_if(missionPassEventConfigs, isSameEvent, fetched);
        return;
    }
    if (logAdding) Log::Info("Add");
    missionPassEventConfigs.push_back(fetched);
}

void MissionPassEventConfigList::UpdateCurrentEvent(const MissionPassConfigData& missionPassConfigData) {
    const std::string& pKey = missionPassConfigData.PlayerPrefsKeyUserProgress;
    MissionPassUtilities::Log("Start choose current event", "yellow");
    Log::Info("UpdateCurrentEvent: pKey {}", pKey);
    Log::Info("UpdateCurrentEvent1: eventCount: {}", missionPassEventConfigs.size());

    // An empty key means that nothing is chosen yet, which the last step below tests. It also
    // keeps the previous choice from surviving when no event fits.
    _eventToJoin.clear();
    const auto progress = Data::MissionPassUserProgress::Load(pKey);
    if (Settings::Has(pKey)) Log::Info("UpdateCurrentEvent2");
    // A false result may still leave a candidate in _eventToJoin. RestoreEvent can then replace
    // it, and JoinHighestPriority runs only if there is none.
    if (progress && RejoinSeason(*progress)) {
        MissionPassUtilities::Log("Joined event: " + _eventToJoin, "cyan");
    } else {
        Log::Info("No any joined event.");
        if (progress) RestoreEvent(*progress);
        // Also for progress that is unreadable or whose event is off or gone, which would else hide every later pass.
        if (_eventToJoin.empty()) JoinHighestPriority();
    }
    MissionPassUtilities::Log("End choose current event", "yellow");
}

// Looks for running events, outside their delay, whose text equals the one in the record. True
// only if one of them also has the record's season and key. Otherwise the last candidate visited,
// which is the earliest in the list, stays in _eventToJoin.
bool MissionPassEventConfigList::RejoinSeason(const Data::MissionPassUserProgress& progress) {
    Log::Info("UpdateCurrentEvent3");
    bool joined = false;
    for (const auto& config : missionPassEventConfigs | std::views::reverse) {
        if (!IsOffered(config) || config.configData != progress.rawData) continue;
        Log::Info("UpdateCurrentEvent5");
        if (!config.IsInEvent() || config.IsInDelayTime()) continue;
        Log::Info("UpdateCurrentEvent6");
        // An event with the very same text must not take the place of the one that the player is in.
        if (!joined) _eventToJoin = config.remoteConfigKey;
        // Set after the assignment above, so the exact match itself is still taken and only those
        // visited later are ignored. If A and B share a text and the progress is from A, the walk
        // first picks B, then A.
        joined |= config.GetSeason() == progress.currentSeason && config.remoteConfigKey == progress.eventKey;
    }
    return joined;
}

// Goes by the key alone, so it also finds an event that has ended, has moved to another season or
// has a changed text. Without a match, a candidate from RejoinSeason stays.
void MissionPassEventConfigList::RestoreEvent(const Data::MissionPassUserProgress& progress) {
    for (const auto& config : missionPassEventConfigs) {
        if (!IsOffered(config) || config.remoteConfigKey != progress.eventKey) continue;
        _eventToJoin = progress.eventKey;
        MissionPassUtilities::Log("Restore old event: " + _eventToJoin, "cyan");
    }
}

void MissionPassEventConfigList::JoinHighestPriority() {
    // The first round accepts only events that are in season, the second any that is running. An
    // older event in season therefore wins over a newer one that is between seasons.
    for (const bool mustBeInSeason : {true, false}) {
        for (const auto& config : missionPassEventConfigs | std::views::reverse) {
            if (!IsOffered(config) || !config.IsInEvent() || (mustBeInSeason && !config.IsInSeason())) continue;
            _eventToJoin = config.remoteConfigKey;
            return MissionPassUtilities::Log("Joined highest priority event: " + _eventToJoin, "cyan");
        }
    }
}

std::shared_ptr<const MissionPassEventConfig> MissionPassEventConfigList::GetEventConfig() const {
    Log::Info("GetEventConfig");
    Log::Info("GetEventConfig1");
    if (!missionPassEventConfigs.empty()) Log::Info("GetEventConfig2");
    const auto joined =
        std::ranges::find(missionPassEventConfigs, _eventToJoin, &MissionPassEventConfig::remoteConfigKey);
    const bool found = joined != missionPassEventConfigs.end();
    Log::Info("{}", found ? "GetEventConfig3" : "GetEventConfig4");
    // The caller gets a copy, which stays valid when the list changes but does not follow it.
    // After a merge or a new choice it has to be fetched again.
    return found ? std::make_shared<MissionPassEventConfig>(*joined) : nullptr;
}

}  // namespace MetaLayer::MissionPass
