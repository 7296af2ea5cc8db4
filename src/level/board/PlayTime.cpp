/*
 * Keeps today's playing time and its minute marks in Settings; InitTrackingDuration has to load
 * the count before CheckAndTrackDuration writes the one in memory over it.
 */
#include "level/board/PlayTime.h"

#include <string>

#include "engine/storage/Settings.h"
#include "screens/common/TimeFromEventHelper.h"

using namespace Engine;

namespace {

constexpr const char* counterKey = "durationCounter";
constexpr const char* dayKey = "durationCountExecute";
constexpr int minuteMarks[] = {35, 40, 45};

std::string MarkKey(int minutes) {
    return "usedToTrackDuration" + std::to_string(minutes);
}

}  // namespace

void PlayTime::InitTrackingDuration() {
    ResetOnNewDay();
    durationCounter = Settings::GetFloat(counterKey);
}

void PlayTime::CheckAndTrackDuration() {
    ResetOnNewDay();
    Settings::SetFloat(counterKey, durationCounter);
    for (const int minutes : minuteMarks) {
        // The count is in seconds, so the 35-minute mark is reached at 2100.
        if (durationCounter / 60 >= float(minutes)) Settings::SetInt(MarkKey(minutes), 1);
    }
}

void PlayTime::ResetOnNewDay() {
    // A missing counter is handled like a new day, which gives a fresh install its zeros.
    if (Settings::Has(counterKey) && !TimeFromEventHelper::MeetConditionToExecuteNextEvent(dayKey, nullptr)) return;
    TimeFromEventHelper::OnEventExecute(dayKey);
    Settings::SetFloat(counterKey, durationCounter = 0);
    for (const int minutes : minuteMarks) Settings::SetInt(MarkKey(minutes), 0);
}
