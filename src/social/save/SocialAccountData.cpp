#include "social/save/SocialAccountData.h"

#include <utility>
#include <vector>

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

/// The pushes begun and not yet answered, and what waits for them.
int pushesUnderWay = 0;
std::vector<std::function<void()>> afterThePushes;

void EndPush(const Json& progress, bool written) {
    if (IsOn()) SocialAccountData::Delegate->EndPush(progress, written);
    if (--pushesUnderWay > 0) return;
    for (const auto& then : std::exchange(afterThePushes, {})) then();
}

/// `session` is the one in which the push began: another player's document must not receive it.
void Send(const Json& progress, int session) {
    if (!IsOn() || !CanExchange() || session != LoginManager::Session()) return EndPush(progress, false);
    UserManager::I()->UpdateProfile({{UserField::gameData, progress}}, [progress](bool success) {
        Logger::Log(success ? "SocialAccountData Update info success" : "SocialAccountData Update info fail");
        EndPush(progress, success);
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
    Engine::Settings::AfterCommit(
        [progress = std::move(*progress), session = LoginManager::Session()] { Send(progress, session); });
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
