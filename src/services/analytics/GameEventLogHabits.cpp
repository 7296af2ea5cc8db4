// How often the player comes back: sessions, retention, the daily streak and the plays in a week.

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"
#include "level/data/GameData.h"
#include "services/analytics/CloudAnalytics.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;
using namespace AFramework::Analytics;

namespace {

constexpr int sessions[] = {5, 10, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100, 200, 500};
constexpr int tiersInWeek[] = {2, 3, 4, 5, 6, 7};
constexpr int tiersDailyContinousTime[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
constexpr int daysInWeek = 7;

struct RetentionUnit {
    char letter;
    int days;
    int lastReported;
};
constexpr RetentionUnit retentionUnits[] = {{'d', 1, 7}, {'w', daysInWeek, 4}, {'m', 30, 12}};

constexpr char lastOpenKey[] = "firebase_last_open_time";
constexpr char nextWeekKey[] = "firebase_next_week_time";
constexpr char streakKey[] = "firebase_play_continous_times";
constexpr char weekCountKey[] = "firebase_play_in_week_times";

int playInWeekTime = 0;
int playDailyContinousTime = 0;

std::optional<DateTime> StoredLocalTime(std::string_view key) {
    const auto moment = DateTime::FromPackedText(Settings::GetString(key));
    return moment ? std::optional(moment->ToLocal()) : std::nullopt;
}

/// Returns the week's end.
DateTime OpenWeek(DateTime start) {
    const DateTime end = start.AddDays(daysInWeek);
    Log::Info("Next week: {}", end.Format("%A, %B %d, %Y"));
    playInWeekTime = 1;
    return end;
}

void Save(DateTime lastOpenTime, DateTime nextWeekTime) {
    Settings::SetString(lastOpenKey, lastOpenTime.ToUtc().PackedText());
    Settings::SetString(nextWeekKey, nextWeekTime.ToUtc().PackedText());
    Settings::SetInt(streakKey, playDailyContinousTime);
    Settings::SetInt(weekCountKey, playInWeekTime);
    Log::Info("Play time week: {}", playInWeekTime);
    Log::Info("Play time daily: {}", playDailyContinousTime);
}

void ReportTier(std::string_view name, int count, std::span<const int> tiers) {
    if (std::ranges::count(tiers, count) == 0) return;
    const std::string event = fmt::format("{}_{}", name, count);
    Log::Info("{}", event);
    TrackingManager::I().TrackEvent(event);
}

}  // namespace

void GameEventLog::Init() {
    playDailyContinousTime = Settings::GetInt(streakKey);
    playInWeekTime = Settings::GetInt(weekCountKey);
    CountNewOpenGame();
}

void GameEventLog::CountNewOpenGame() {
    const DateTime now = WallClock::LocalNow();
    const auto lastOpenTime = StoredLocalTime(lastOpenKey);
    auto nextWeekTime = StoredLocalTime(nextWeekKey);
    if (!lastOpenTime || !nextWeekTime) {
        playDailyContinousTime = 1;
        return Save(now, OpenWeek(now));
    }

    const int days = (now - *lastOpenTime).Days();
    if (days < 1) return;
    playDailyContinousTime = days == 1 ? SaturatingAdd(playDailyContinousTime, 1) : 1;
    // Whole days, so that the first run's time of day stays the boundary.
    const DateTime today = lastOpenTime->AddDays(days);
    if (now > *nextWeekTime) {
        nextWeekTime = OpenWeek(today);
    } else {
        playInWeekTime = SaturatingAdd(playInWeekTime, 1);
    }
    Save(today, *nextWeekTime);
    ReportTier("play_a_week", playInWeekTime, tiersInWeek);
    ReportTier("play_daily", playDailyContinousTime, tiersDailyContinousTime);
}

void GameEventLog::LogUserRetention() {
    const int days = (WallClock::UtcNow() - GetFirstTimeOpen()).Days();
    for (const RetentionUnit& unit : retentionUnits) {
        const int count = days / unit.days;
        if (count >= 1 && count <= unit.lastReported)
            TrackingManager::I().TrackEvent(fmt::format("user_retention_{}{}", unit.letter, count));
    }
}

void GameEventLog::LogSession(int count) {
    if (std::ranges::count(sessions, count) > 0) CloudAnalytics::Track(fmt::format("user_play_SS{}", count));
}

DateTime GameEventLog::GetFirstTimeOpen() {
    return GameData::GetFirstOpenDate();
}
