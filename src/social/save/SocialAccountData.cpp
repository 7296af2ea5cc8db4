#include "social/save/SocialAccountData.h"

#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/save/PendingSwitch.h"
#include "social/save/SocialServicesConstant.h"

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
    const std::optional<Json> progress = Delegate->PlayerDataToPushToServer();
    if (!progress) return;
    UserManager::I()->UpdateProfile({{UserField::gameData, *progress}}, [](bool success) {
        Logger::Log(success ? "SocialAccountData Update info success" : "SocialAccountData Update info fail");
    });
    Logger::Log("PushPlayerDataToServer");
}

void SocialAccountData::DeleteDeviceData() {
    if (IsOn()) Delegate->DeleteDeviceData();
}

void SocialAccountData::DeleteDeviceDataForAccountDeletion() {
    if (IsOn()) Delegate->DeleteDeviceDataForAccountDeletion();
}

}  // namespace SocialServices::Demo::Advance
