/*
 * Gathers sounds, haptics, links, analytics events and faults into lists by name, from
 * subscriptions made in the constructor, until Take hands them over and starts afresh.
 */
#include "drive/Hearing.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "platform/sandbox/AnalyticsSandbox.h"

using namespace Engine;

namespace {

// Each list is present even when empty, so an answer has the same fields every time.
Json Silence() {
    Json lists;
    for (const char* list : {"events", "sounds", "haptics", "links", "errors"}) lists[list] = Json::array();
    return lists;
}

}  // namespace

Hearing::Hearing() : heard(Silence()) {
    subscriptions.push_back(Audio::Played().Subscribe([this](const std::string& clip) { Note("sounds", clip); }));
    subscriptions.push_back(Device::LinkOpened().Subscribe([this](const std::string& link) { Note("links", link); }));
    subscriptions.push_back(
        Device::HapticPlayed().Subscribe([this](Device::Haptic haptic) { Note("haptics", Device::NameOf(haptic)); }));
    Log::SetListener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Fault) Note("errors", line);
    });
    subscriptions.push_back(
        Platform::AnalyticsSandbox::Recorded().Subscribe([this](const Json& event) { Note("events", event); }));
}

Hearing::~Hearing() {
    // The listener holds this object's address and could otherwise be called after its end.
    Log::SetListener({});
}

Json Hearing::Take() {
    const std::lock_guard lock(mutex);
    // Swapped under the lock, so an entry noted meanwhile goes into the next answer.
    return std::exchange(heard, Silence());
}

void Hearing::Note(const char* list, Json entry) {
    const std::lock_guard lock(mutex);
    heard[list].push_back(std::move(entry));
}
