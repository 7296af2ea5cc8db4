#include "social/game/K7V_SocialAccountData.h"

#include "engine/core/TextForms.h"
#include "events/GameEventManager.h"
#include "level/data/GameData.h"
#include "level/packs/NewPackController.h"
#include "level/packs/ObjectLoader.h"
#include "level/states/StateManager.h"
#include "matchpass/event/MissionPassGameEvent.h"
#include "screens/home/StateHome.h"
#include "social/core/UserManager.h"
#include "social/game/CloudWallet.h"
#include "social/save/SocialAccountData.h"
#include "social/save/SocialServicesConstant.h"
#include "social/signin/LoginManager.h"
#include "social/ui/account/SocialBasicLoginButton.h"

using namespace Engine;
using namespace SocialServices;
using namespace SocialServices::Demo::Advance;
using PMQGameEvent::GameEventManager;

namespace {

constexpr char levelKey[] = "level";

void PullLevel(int level) {
    // The saved board is that of the level which the device was on.
    if (level != GameData::GetCurrentLevel()) GameData::ClearSaveGame();
    GameData::ForceUpdateLevel(level);
}

/// The pass takes an empty save text as "nothing to say" (a cloud copy without one must not erase it), so a wipe
/// drops the pass's record, held and stored, itself.
void DropSeasonPassRecord(const GameEventManager& events) {
    for (const auto& event : events.GetGameEvents({&PMQGameEvent::GameEventConstant::MISSION_PASS})) {
        if (auto* pass = dynamic_cast<MetaLayer::MissionPass::MissionPassGameEvent*>(event.Get())) pass->RefreshData();
    }
}

void PullPackCount(int count) {
    const int before = NewPackController::GetTotalPackUnlocked();
    NewPackController::SetTotalPackUnlocked(count);
    if (NewPackController::GetTotalPackUnlocked() != before) ObjectLoader::I().UpdateTemplatesAndTempTemplates();
}

struct Counter {
    const char* key;
    int (*read)();
    void (*write)(int);
    int least = 0;
};

/// In the order in which they are pushed and pulled.
constexpr Counter counters[] = {
    {levelKey, GameData::GetCurrentLevel, PullLevel, 1},
    {"coin", GameData::GetGem, GameData::SetGem},
    {"hint", GameData::GetHint, GameData::SetHint},
    {"freeze", GameData::GetFreeze, GameData::SetFreeze},
    {"magnet", GameData::GetMagnet, GameData::SetMagnet},
    {"timeBooster", GameData::GetTimeBooster, GameData::SetTimeBooster},
    {"totalPack", NewPackController::GetTotalPackUnlocked, PullPackCount},
    {"progressPack", NewPackController::GetLevelProgressUnlockPack, NewPackController::SetLevelProgressUnlockPack},
    {"star", GameData::GetStarChestProgress, GameData::SetStarChestProgress},
    {"levelChestNext", GameData::GetLevelChestRewardNext, GameData::SetLevelChestRewardNext},
};

std::optional<int> NumberAt(const Json& serverData, std::string_view key) {
    return TextForms::ParseInt(JsonRead::String(serverData, key), TextForms::Parsing::Lenient);
}

void Push(std::string_view reason) {
    Log::Info("SocialAccountData {}", reason);
    SocialAccountData::PushPlayerDataToServer();
}

using MetaLayer::MissionPass::MissionPassGameEvent;

/// In the copy, beside the game's keys: what each device was paid of a season whose record it dropped, by event key
/// and season. The cloud merges it key by key, so it holds what every device of the account noted.
constexpr char paidSeasonsKey[] = "paidSeasons";

/// What another device claimed of the season is claimed here too: the copy's record, and what each device noted it
/// was paid of a season whose record it dropped.
void TakeClaims(MissionPassGameEvent& pass, const Json& serverData, const std::string& cloudText) {
    pass.TakeClaimsOf(cloudText);
    const Json& paid = JsonRead::Member(serverData, paidSeasonsKey);
    if (!paid.is_object()) return;
    for (const auto& [season, record] : paid.items()) {
        if (record.is_string()) pass.TakeClaimsOf(record.get<std::string>());
    }
}

/// The season pass of the scene, with the text that the copy holds for it (empty when none).
template <typename Visit>
void ForThePass(const Json& serverData, Visit visit) {
    const GameEventManager* events = GameEventManager::I().Get();
    if (!events) return;
    for (const auto& event : events->GetGameEvents({&PMQGameEvent::GameEventConstant::MISSION_PASS})) {
        auto* pass = dynamic_cast<MissionPassGameEvent*>(event.Get());
        const std::string_view id = event->GameEventType().Id;
        const Json& cloudText = JsonRead::Member(serverData, id);
        if (pass) visit(*pass, id, cloudText.is_string() ? cloudText.get<std::string>() : std::string());
    }
}

/// A season that this device was paid for is marked paid in the cloud's copy, so that no other device is paid it
/// again. Otherwise an event that has no record here leaves the copy's alone: another device may be using it.
void MarkPaidSeasons(const Json& serverData, Json& progress) {
    ForThePass(serverData, [&](const MissionPassGameEvent&, std::string_view id, const std::string& cloudText) {
        if (progress.contains(id)) return;
        if (const auto paid = MissionPassGameEvent::PaidForm(cloudText)) progress[id] = *paid;
    });
}

/// The ten counters in their order, then each event's save text under its id, then what was paid of past seasons.
/// `isPushed` logs the texts.
Json DeviceProgress(const Json& serverData, bool isPushed) {
    Json progress;
    for (const Counter& counter : counters) progress[counter.key] = counter.read();
    const GameEventManager* events = GameEventManager::I().Get();
    if (!events) return progress;
    for (const auto& [id, text] : events->GetAllGameEventData()) {
        if (id.empty() || text.empty()) continue;
        progress[id] = text;
        if (isPushed) Log::Info("Tolvane4X_SocialAccountData push: {}:{}", id, text);
    }
    MarkPaidSeasons(serverData, progress);
    for (const auto& [season, record] : MissionPassGameEvent::PaidRecords()) progress[paidSeasonsKey][season] = record;
    return progress;
}

/// Whether the cloud's copy lacks some of what the device would push: what was bought, claimed or spent since the
/// level was last pushed. A guest pushes nothing, so its copy is never behind.
bool IsCloudBehind(const Json& serverData) {
    if (!K7V_SocialAccountData::HaveAnyProvider()) return false;
    const Json progress = DeviceProgress(serverData, false);
    for (const auto& [key, value] : progress.items()) {
        const Json& cloud = JsonRead::Member(serverData, key);
        // A map in the copy may hold more than this device's entries.
        if (value.is_object() && cloud.is_object()) {
            for (const auto& [entry, text] : value.items()) {
                if (JsonRead::Member(cloud, entry) != text) return true;
            }
        } else if (cloud != value) {
            return true;
        }
    }
    return false;
}

void RefreshHome() {
    StateManager::I().StateHome->RefreshHome();
}

}  // namespace

void K7V_SocialAccountData::SyncDataWithServerData(const Json& serverData) {
    // The push under way may change the copy; its answer decides what the device agrees with.
    if (CloudWallet::IsPushUnanswered()) return Log::Info("SocialAccountData waits for the push under way");
    // What another device claimed of the season holds here, whichever copy the level then chooses.
    ForThePass(serverData, [&](MissionPassGameEvent& pass, std::string_view, const std::string& cloudText) {
        TakeClaims(pass, serverData, cloudText);
    });
    if (!serverData.contains(levelKey)) return Push("level not exist");
    Log::Info("SocialAccountData {0}", JsonRead::String(serverData, levelKey));
    const int cloudLevel = NumberAt(serverData, levelKey).value_or(0);
    if (cloudLevel <= 0) return Push("level <= 0");
    // The device's progress is the base, but the coins and boosters that another device earned or spent since this
    // one last agreed with the copy are kept. A guest, which never pushes, keeps its own.
    if (cloudLevel <= GameData::GetCurrentLevel() && HaveAnyProvider()) CloudWallet::LayOn(serverData, false);
    if (cloudLevel < GameData::GetCurrentLevel()) return Push("level < GameData.GetCurrentLevel()");
    // At the same level the device keeps its own progress, and the cloud's copy catches up with it: otherwise a pass
    // or coins bought since the level was reached would be gone after a reinstall, and what was spent would be back.
    if (cloudLevel == GameData::GetCurrentLevel()) {
        if (IsCloudBehind(serverData)) Push("level == GameData.GetCurrentLevel(), the copy is behind");
        return;
    }
    Log::Info("SocialAccountData level > GameData.GetCurrentLevel()");
    SocialAccountData::PullPlayerDataFromServer();
    // What the device did since it last agreed with the copy is on top of it now, and goes out at once.
    if (IsCloudBehind(serverData)) Push("the copy lacks what the device did since it last agreed with it");
}

void K7V_SocialAccountData::PullPlayerDataFromServer(const Json& serverData) {
    CloudWallet::LayOn(serverData, true);
    for (const Counter& counter : counters) {
        if (CloudWallet::Covers(counter.key)) continue;
        const std::optional<int> value = NumberAt(serverData, counter.key);
        if (value && *value >= counter.least) counter.write(*value);
    }
    // The copy's record takes the place of the one here, but what was claimed here stays claimed.
    std::string claimedHere;
    ForThePass(serverData, [&](MissionPassGameEvent& pass, std::string_view, const std::string&) {
        claimedHere = pass.GetData().value_or("");
    });
    GameEventManager::I()->SetAllGameEventData(serverData);
    ForThePass(serverData, [&](MissionPassGameEvent& pass, std::string_view, const std::string&) {
        pass.TakeClaimsOf(claimedHere);
        TakeClaims(pass, serverData, "");
    });
    RefreshHome();
}

std::optional<Json> K7V_SocialAccountData::PlayerDataToPushToServer() {
    if (!HaveAnyProvider()) {
        Log::Info("=== PlayerDataToPushToServer not enough trigger");
        return std::nullopt;
    }
    return DeviceProgress(UserManager::Field(UserField::gameData), true);
}

bool K7V_SocialAccountData::BeginPush(Json& progress) {
    return CloudWallet::BeginPush(progress);
}

void K7V_SocialAccountData::EndPush(const Json& progress, bool written) {
    CloudWallet::EndPush(progress, written);
}

void K7V_SocialAccountData::DeleteDeviceData() {
    if (!SocialServicesConstant::IsEnabled()) return;
    GameData::DeleteDeviceData();
    GameData::ClearSaveGame();
    GameData::ResetLevelChestProgress();
    NewPackController::DeleteDeviceData();
    ObjectLoader::I().UpdateTemplatesAndTempTemplates();
    if (GameEventManager* events = GameEventManager::I().Get()) {
        events->DeteteAllGameEventData();
        DropSeasonPassRecord(*events);
    }
    // What this account was paid or did on the device is not the next account's.
    MetaLayer::MissionPass::MissionPassGameEvent::ForgetPaidSeasons();
    CloudWallet::Forget();
    RefreshHome();
}

bool K7V_SocialAccountData::HaveAnyProvider() {
    return LoginManager::IsLoggedIn() && (SocialBasicLoginButton::IsProviderInUse(SignInType::Facebook) ||
                                          SocialBasicLoginButton::IsProviderInUse(SignInType::Apple));
}

std::int64_t K7V_SocialAccountData::PullServerUnlimitedHeartTime(const Json& serverData) {
    constexpr char key[] = "UnlimitHeartExpiryDate";
    if (!serverData.contains(key)) return 0;
    const std::int64_t expiry = JsonRead::Int64(serverData, key);
    Log::Info("UnlimitHeartExpiryDate pull {0}, {1}", JsonRead::String(serverData, key), expiry);
    return expiry;
}
