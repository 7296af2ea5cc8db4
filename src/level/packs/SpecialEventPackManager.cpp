/*
 * Stores each seasonal pack's event data as a string under the event's name. Any data that is not
 * empty counts as bought, and its end date decides whether the event still runs.
 */
#include "level/packs/SpecialEventPackManager.h"

#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"

using namespace Engine;

void SpecialEventPackManager::UnlockSpecialEventPack(std::string_view eventName, std::string_view eventData) {
    SetEvent(eventName, eventData);
}

void SpecialEventPackManager::SetEvent(std::string_view eventName, std::string_view eventData) {
    Settings::SetString(eventName, eventData);
}

void SpecialEventPackManager::DeleteSpecialEventPack(std::string_view eventName) {
    Settings::Delete(eventName);
}

std::string SpecialEventPackManager::GetEvent(std::string_view eventName) {
    return Settings::GetString(eventName);
}

bool SpecialEventPackManager::IsUnlockedSpecialEventPack(std::string_view eventName) {
    return !GetEvent(eventName).empty();
}

bool SpecialEventPackManager::IsAttendingEvent(std::string_view eventName) {
    return GetEndDate(GetEvent(eventName)) > WallClock::LocalNow();
}

DateTime SpecialEventPackManager::GetEndDate(std::string_view eventData) {
    // Without a comma, find returns npos and the whole text is read as the date. Unreadable text
    // becomes the earliest date, so IsAttendingEvent finds the event over.
    return DateTime::Parse(eventData.substr(0, eventData.find(','))).value_or(DateTime::Min());
}
