#include "social/game/CloudWallet.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "common/Crypto.h"
#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/TextForms.h"
#include "engine/storage/Settings.h"
#include "level/data/GameData.h"
#include "social/signin/LoginManager.h"

using namespace Engine;

namespace CloudWallet {
namespace {

struct Balance {
    const char* key;
    int (*read)();
    void (*write)(int);
};

constexpr Balance balances[] = {
    {"coin", GameData::GetGem, GameData::SetGem},
    {"hint", GameData::GetHint, GameData::SetHint},
    {"freeze", GameData::GetFreeze, GameData::SetFreeze},
    {"magnet", GameData::GetMagnet, GameData::SetMagnet},
    {"timeBooster", GameData::GetTimeBooster, GameData::SetTimeBooster},
};

/// The balances of the copy that the device agrees with, by key; a key is missing until the device has agreed on it.
constexpr char agreedKey[] = "CloudSaveAgreed";
/// {"id", "balances"} of each push whose landing is not known, the oldest first. A push that was answered with a
/// failure stays: it may have landed all the same, later than the copy that the next push was laid on.
constexpr char pushKey[] = "CloudSavePush";
constexpr std::size_t pushesKept = 8;
/// This installation's name among the marks.
constexpr char deviceKey[] = "CloudSaveDevice";
/// In the copy: the id of each installation's last push that landed, by the installation's name.
constexpr char marksKey[] = "pushes";
constexpr std::size_t idBytes = 12;

/// The push of this run that has not been answered. One of an earlier session is no longer waited for: its answer, if
/// it comes, is dropped.
struct Unanswered {
    std::string id;
    int session = 0;
};
std::optional<Unanswered> unanswered;
const bool kept = RunStatics::Keep(unanswered);

Json Stored(const char* key) {
    std::optional<Json> value = JsonRead::Parse(Settings::GetString(key));
    return value && value->is_object() ? std::move(*value) : Json::object();
}

void Store(const char* key, const Json& value) {
    Settings::SetString(key, JsonRead::Dump(value));
}

std::string DeviceName() {
    std::string name = Settings::GetString(deviceKey);
    if (name.empty()) {
        name = Crypto::Hex(Crypto::RandomBytes(idBytes));
        Settings::SetString(deviceKey, name);
    }
    return name;
}

std::string MarkOf(const Json& gameData) {
    return JsonRead::String(JsonRead::Member(gameData, marksKey), DeviceName());
}

std::optional<int> CloudBalance(const Json& serverData, const char* key) {
    const std::optional<int> value =
        TextForms::ParseInt(JsonRead::String(serverData, key), TextForms::Parsing::Lenient);
    return value && *value >= 0 ? value : std::nullopt;
}

/// Both devices may have spent the same coins; what they were spent on is had, and the balance stops at 0.
int Sum(int cloud, int device, std::int64_t agreed) {
    const std::int64_t sum = std::int64_t(cloud) + device - agreed;
    if (sum < 0) Log::Info("CloudWallet: more was spent than the two devices had together");
    return int(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

Json UnknownPushes() {
    std::optional<Json> pushes = JsonRead::Parse(Settings::GetString(pushKey));
    if (pushes && pushes->is_object()) return Json::array({std::move(*pushes)});
    return pushes && pushes->is_array() ? std::move(*pushes) : Json::array();
}

/// The copy holds what the push with that id carried: the device agrees with it, and the pushes before it are over.
void Agree(std::string_view id) {
    if (id.empty()) return;
    Json pushes = UnknownPushes();
    const auto landed =
        std::ranges::find_if(pushes, [id](const Json& push) { return JsonRead::String(push, "id") == id; });
    if (landed == pushes.end()) return;
    Store(agreedKey, JsonRead::Member(*landed, "balances"));
    pushes.erase(pushes.begin(), landed + 1);
    if (pushes.empty()) return Settings::Delete(pushKey);
    Store(pushKey, pushes);
}

}  // namespace

bool Covers(std::string_view key) {
    return std::ranges::any_of(balances, [key](const Balance& balance) { return balance.key == key; });
}

void LayOn(const Json& serverData, bool isCopyTheBase) {
    // A push whose answer never came, or came as a failure, has landed when the copy carries its mark.
    Agree(MarkOf(serverData));
    Json agreed = Stored(agreedKey);
    for (const Balance& balance : balances) {
        const std::optional<int> cloud = CloudBalance(serverData, balance.key);
        if (!cloud) continue;
        if (const std::optional<std::int64_t> before = JsonRead::AsInt64(JsonRead::Member(agreed, balance.key))) {
            balance.write(Sum(*cloud, balance.read(), *before));
        } else if (isCopyTheBase) {
            balance.write(*cloud);
        } else {
            continue;
        }
        agreed[balance.key] = *cloud;
    }
    Store(agreedKey, agreed);
}

bool BeginPush(Json& progress) {
    if (IsPushUnanswered()) {
        Log::Info("CloudWallet: a push waits for the one under way");
        return false;
    }
    const std::string id = Crypto::Hex(Crypto::RandomBytes(idBytes));
    Json pushed = Json::object();
    for (const Balance& balance : balances) {
        if (progress.contains(balance.key)) pushed[balance.key] = progress[balance.key];
    }
    progress[marksKey] = {{DeviceName(), id}};
    Json pushes = UnknownPushes();
    pushes.push_back({{"id", id}, {"balances", pushed}});
    if (pushes.size() > pushesKept) pushes.erase(pushes.begin());
    Store(pushKey, pushes);
    unanswered = {id, SocialServices::LoginManager::Session()};
    return true;
}

void EndPush(const Json& progress, bool written) {
    const std::string id = MarkOf(progress);
    if (unanswered && unanswered->id == id) unanswered.reset();
    if (written) Agree(id);
}

bool IsPushUnanswered() {
    return unanswered && unanswered->session == SocialServices::LoginManager::Session();
}

void Forget() {
    Settings::Delete(agreedKey);
    Settings::Delete(pushKey);
    unanswered.reset();
}

}  // namespace CloudWallet
