/*
 * Keeps three layers of values: defaults, fetched and active. Fetch only stores its answer;
 * Activate makes it active and saves it to a file, which the constructor reads back in a later
 * run. Reads look at the active values and then at the defaults, and do not see a fetched set
 * before its activation.
 */
#include "platform/cloud/RemoteValues.h"

#include "cloud/RemoteValues.h"
#include "engine/core/TextForms.h"
#include "engine/system/Files.h"
#include "platform/cloud/CloudLink.h"

namespace Platform {
namespace {

constexpr char service[] = "remote";

std::optional<bool> AsSwitch(const Json& value) {
    // Numbers are tried first: 2 is true and 0 is false. Text that is neither a number nor a
    // boolean gives nothing, which sends Read on to the default.
    if (const auto number = JsonRead::AsDouble(value)) return *number != 0;
    return Engine::TextForms::ParseBool(JsonRead::AsString(value).value_or(""));
}

}  // namespace

RemoteValues::RemoteValues(CloudLink& link, const CloudOptions& options)
    : link(link), activeFile(options.dataFolder / "remote-values.json"), replacement(options.remoteOverride) {
    try {
        // A missing or unreadable text leaves `active` null, so reads rest on the defaults.
        active = JsonRead::Parse(Engine::Files::Read(activeFile).value_or("")).value_or(nullptr);
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("The last remote values are lost: {}", error.what());
    }
}

Task<> RemoteValues::SetDefaults(const Json& values) {
    defaults = Cloud::AsRemoteValues(values);
    return link.NextFrame();
}

Task<> RemoteValues::Fetch() {
    return link.Send(service, "remote/fetch").Then([this](const Json& answer) {
        // The server is asked even when a replacement is set, so being offline still faults, and
        // the answer must still hold "values".
        fetched = Cloud::AsRemoteValues(replacement.value_or(answer.at("values")));
        return Nothing();
    });
}

bool RemoteValues::Activate() {
    if (!fetched) return false;
    // The inner exchange empties `fetched`, so a second Activate without a new fetch returns
    // false.
    const Json previous = std::exchange(active, *std::exchange(fetched, std::nullopt));
    try {
        // Unchanged values cost no write. A failed write is only logged, as the values already
        // hold for this run.
        if (active != previous) Engine::Files::WriteAtomically(activeFile, JsonRead::Dump(active));
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("The remote values will not outlast this run: {}", error.what());
    }
    return true;
}

template <class T>
T RemoteValues::Read(std::string_view key, std::optional<T> (*convert)(const Json&)) const {
    // Conversion decides, not mere presence: with "abc" active and 5 as the default, GetLong
    // returns 5.
    if (const auto value = convert(JsonRead::Member(active, key))) return *value;
    return convert(JsonRead::Member(defaults, key)).value_or(T());
}

std::string RemoteValues::GetString(std::string_view key) const {
    return Read(key, JsonRead::AsString);
}

std::int64_t RemoteValues::GetLong(std::string_view key) const {
    return Read(key, JsonRead::AsInt64);
}

double RemoteValues::GetDouble(std::string_view key) const {
    return Read(key, JsonRead::AsDouble);
}

bool RemoteValues::GetBool(std::string_view key) const {
    return Read(key, AsSwitch);
}

}  // namespace Platform
