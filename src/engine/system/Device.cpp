/*
 * Answers questions about the device from one State in memory and passes requests on to a Host
 * when one is set. Without a host, links and haptics still raise their events and the clipboard
 * lives in memory. Requests to quit or to move to the background only set flags, which the main
 * loop reads through IsQuitRequested and TakeBackgroundRequest.
 */
#include "engine/system/Device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <utility>

#include "common/Crypto.h"
#include "engine/storage/Storage.h"
#include "engine/system/Files.h"

namespace Engine::Device {
namespace {

struct HapticPattern {
    std::string_view name;
    float strength = 0;
    int milliseconds = 0;
};

/// In the order of Haptic.
constexpr HapticPattern patterns[] = {
    {"Selection", 0.2f, 20},   {"Success", 0.5f, 120},     {"Warning", 0.7f, 160}, {"Failure", 1, 240},
    {"LightImpact", 0.3f, 30}, {"MediumImpact", 0.6f, 50}, {"HeavyImpact", 1, 80}, {"None", 0, 0},
};

struct State {
    Facts facts;
    Network network = Network::Local;
    // The last text set through SetClipboard, which Clipboard returns when there is no host.
    std::string clipboard;
    bool mayNotify = false;
    bool textInput = false;
    bool backgroundRequested = false;
    bool quitRequested = false;
} state;

// Not owned. Whoever sets a host must call SetHost with null before destroying it, or the next
// call would use a dangling pointer.
Host* host = nullptr;

std::string LoadOrMakeId() {
    // Written in hex, 16 bytes give an id of 32 characters.
    constexpr std::size_t idBytes = 16;
    const std::string fresh = Crypto::Hex(Crypto::RandomBytes(idBytes));
    // With no folder the id is not stored, so another run makes a different one.
    if (Storage::Folder().empty()) return fresh;

    const std::filesystem::path file = Storage::Folder() / "device-id";
    // An empty file counts as missing and is overwritten with the fresh id.
    if (const auto stored = Files::Read(file); stored && !stored->empty()) return *stored;
    Files::WriteAtomically(file, fresh);
    return fresh;
}

utsname SystemNames() {
    // Zeroed first, so the names read as empty strings should uname fail.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

const std::string& UniqueId() {
    // The id is kept in the facts, so later calls return the same one, even if a storage folder is
    // opened in between, until Set or Reset replaces the facts. The reference points into that
    // state and must not be relied on past either call.
    if (state.facts.uniqueId.empty()) state.facts.uniqueId = LoadOrMakeId();
    return state.facts.uniqueId;
}

std::string Model() {
    return fmt::format("PC ({})", SystemNames().machine);
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string AppName() {
    return "Oaken Drift";
}

std::string AppIdentifier() {
    return "oaken-drift";
}

std::string AppVersion() {
    return OAKEN_VERSION;
}

const std::string& Language() {
    return state.facts.language;
}

std::string LanguageName() {
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
        {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
        {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    for (const auto& [code, name] : names) {
        // The codes are compared exactly, so a language in capitals would match none and be
        // returned as it is.
        if (code == Language()) return std::string(name);
    }
    return Language();
}

const std::string& Region() {
    return state.facts.region;
}

bool IsQa() {
    return state.facts.qa;
}

Network Reachability() {
    return state.network;
}

bool IsOnline() {
    return state.network != Network::None;
}

void OpenLink(std::string_view address) {
    if (host) host->OpenLink(std::string(address));
    // Raised with or without a host, and after the host has been asked.
    LinkOpened().Raise(std::string(address));
}

Event<std::string>& LinkOpened() {
    // Built on first use and held outside State, so Reset does not drop its subscribers.
    static Event<std::string> event;
    return event;
}

void SetClipboard(std::string_view text) {
    // The copy is kept even when a host takes the text, so the last text set here is still at hand
    // once the host is gone.
    state.clipboard = text;
    if (host) host->SetClipboard(state.clipboard);
}

std::string Clipboard() {
    // A host is asked each time, since other programs can change the system's clipboard.
    return host ? host->Clipboard() : state.clipboard;
}

void PlayHaptic(Haptic haptic) {
    // None neither rumbles nor raises the event.
    if (haptic == Haptic::None) return;
    // The enumerator's value is the index: LightImpact is 4 and finds strength 0.3 for 30
    // milliseconds. A new Haptic needs its row at the same position, or the later ones get the
    // wrong pattern and name.
    const HapticPattern& pattern = patterns[int(haptic)];
    if (host) host->Rumble(pattern.strength, pattern.milliseconds);
    HapticPlayed().Raise(haptic);
}

Event<Haptic>& HapticPlayed() {
    static Event<Haptic> event;
    return event;
}

std::string_view NameOf(Haptic haptic) {
    return patterns[int(haptic)].name;
}

void RequestNotificationPermission() {
    state.mayNotify = true;
}

bool HasNotificationPermission() {
    return state.mayNotify;
}

void SetTextInput(bool on) {
    state.textInput = on;
}

bool IsTextInputOn() {
    return state.textInput;
}

void MoveToBackground() {
    state.backgroundRequested = true;
}

void RequestQuit() {
    state.quitRequested = true;
}

void Set(Facts facts) {
    // All facts are replaced at once. If the new ones have an empty uniqueId, the next call of
    // UniqueId loads or makes it again.
    state.facts = std::move(facts);
}

void SetReachability(Network network) {
    state.network = network;
}

void SetHost(Host* newHost) {
    host = newHost;
}

bool TakeBackgroundRequest() {
    // Reading clears the flag, so two requests before one read give true just once.
    return std::exchange(state.backgroundRequested, false);
}

bool IsQuitRequested() {
    // Unlike the background request, this one stays set until Reset.
    return state.quitRequested;
}

void Reset() {
    // The network goes back to Local and the facts to their defaults, and the permission and
    // pending requests are dropped.
    state = {};
}

}  // namespace Engine::Device
