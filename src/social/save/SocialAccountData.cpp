#include "social/save/SocialAccountData.h"

#include <utility>
#include <vector>

#include "engine/core/RunStatics.h"
#include "engine/storage/Settings.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/save/PendingSwitch.h"
#include "social/save/SocialServicesConstant.h"
#include "social/signin/LoginManager.h"

namespace SocialServices::Demo::Advance {
namespace {

bool IsOn() {
    return SocialServicesConstant::IsEnabled() && SocialAccountData::Delegate;
}

bool CanExchange() {
    return UserManager::HasDocument() && !PendingSwitch::IsDue();
}

void HandOverCloudCopy(void (ISocialAccountData::*hook)(const Json&)) {
    // A copy, since the hook may change the document.
    const Json serverData = UserManager::Field(UserField::gameData);
    if (!serverData.is_object()) return SocialAccountData::PushPlayerDataToServer();
    (SocialAccountData::Delegate.Get()->*hook)(serverData);
}

/// The pushes begun and not yet answered, and what waits for them. A push that was refused counts until the sync on
/// the copy read after it has begun its own.
int pushesUnderWay = 0;
std::vector<std::function<void()>> afterThePushes;

/// A push is made on the copy that the device read, and is refused when another device's push landed in between.
/// The copy is then read and synced again, this many times in a row at most; after that the change waits for the
/// next sync.
constexpr int mostRefusalsInARow = 3;
int refusalsInARow = 0;
const bool registered = Engine::RunStatics::Register([] {
    pushesUnderWay = refusalsInARow = 0;
    afterThePushes.clear();
});

void Finish() {
    if (--pushesUnderWay > 0) return;
    for (const auto& then : std::exchange(afterThePushes, {})) then();
}

void EndPush(const Json& progress, bool written) {
    if (IsOn()) SocialAccountData::Delegate->EndPush(progress, written);
    Finish();
}

/// Syncs anew on the copy as it is now, which the other device's push is part of.
void SyncAgain(const Json& progress) {
    if (IsOn()) SocialAccountData::Delegate->EndPush(progress, false);
    if (++refusalsInARow >= mostRefusalsInARow) {
        Logger::Log("SocialAccountData the copy keeps changing; the push waits for the next sync");
        refusalsInARow = 0;
        return Finish();
    }
    UserManager::I()->LoadUser([pushes = pushesUnderWay](bool success, bool exists) {
        if (success && exists) SocialAccountData::SyncDataWithServerData();
        // The sync found nothing to push: the next refusal is the first of another round.
        if (pushesUnderWay <= pushes) refusalsInARow = 0;
        Finish();
    });
}

/// `session` is the one in which the push began: another player's document must not receive it. `version` is that
/// of the copy that the push was made on.
void Send(const Json& progress, int session, const std::optional<std::string>& version) {
    if (!IsOn() || !CanExchange() || session != LoginManager::Session()) return EndPush(progress, false);
    UserManager::I()->UpdateProfileOn(version, {{UserField::gameData, progress}}, [progress](Written written) {
        if (written == Written::Refused) {
            Logger::Log("SocialAccountData Update info refused: the copy has changed since it was read");
            return SyncAgain(progress);
        }
        Logger::Log(written == Written::Yes ? "SocialAccountData Update info success"
                                            : "SocialAccountData Update info fail");
        refusalsInARow = 0;
        EndPush(progress, written == Written::Yes);
    });
}

}  // namespace

void SocialAccountData::SyncDataWithServerData() {
    if (!IsOn()) return;
    Logger::Log("SocialAccountData SyncData");
    if (!CanExchange()) return Logger::Log("SocialAccountData return");
    HandOverCloudCopy(&ISocialAccountData::SyncDataWithServerData);
}

void SocialAccountData::PullPlayerDataFromServer() {
    if (!IsOn()) return;
    Logger::Log("SocialAccountData LoadPlayerData");
    if (CanExchange()) HandOverCloudCopy(&ISocialAccountData::PullPlayerDataFromServer);
}

void SocialAccountData::PushPlayerDataToServer() {
    if (!IsOn()) return;
    Logger::Log("SocialAccountData PushPlayerDataToServer");
    if (!CanExchange()) return;
    std::optional<Json> progress = Delegate->PlayerDataToPushToServer();
    if (!progress || !Delegate->BeginPush(*progress)) return;
    ++pushesUnderWay;
    // Whatever the game noted of the push reaches the disk before the push leaves, so that after a kill it knows
    // what it may have sent.
    Engine::Settings::AfterCommit([progress = std::move(*progress), session = LoginManager::Session(),
                                   version = UserManager::I()->CurrentVersion] { Send(progress, session, version); });
    Logger::Log("PushPlayerDataToServer");
}

void SocialAccountData::StoreBeforeLeaving(std::function<void()> then) {
    if (!IsOn() || !CanExchange()) return then();
    UserManager::I()->LoadUser([then = std::move(then)](bool success, bool exists) {
        if (success && exists) SyncDataWithServerData();
        if (pushesUnderWay == 0) return then();
        afterThePushes.push_back(then);
    });
}

void SocialAccountData::DeleteDeviceData() {
    if (IsOn()) Delegate->DeleteDeviceData();
}

void SocialAccountData::DeleteDeviceDataForAccountDeletion() {
    if (IsOn()) Delegate->DeleteDeviceDataForAccountDeletion();
}

}  // namespace SocialServices::Demo::Advance
