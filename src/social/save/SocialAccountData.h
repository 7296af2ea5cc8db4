#pragma once

#include <functional>
#include <optional>

#include "common/Json.h"
#include "engine/core/HostSlot.h"

namespace SocialServices::Demo::Advance {

/// What a game's progress consists of. `serverData` is the map that the user document holds as its cloud copy.
class ISocialAccountData {
public:
    /// Before another account's copy is pulled.
    virtual void DeleteDeviceData() = 0;
    virtual void DeleteDeviceDataForAccountDeletion() = 0;
    virtual void PullPlayerDataFromServer(const Json& serverData) = 0;
    /// None: nothing is to be pushed.
    virtual std::optional<Json> PlayerDataToPushToServer() = 0;
    /// Compares the two, and has SocialAccountData push or pull.
    virtual void SyncDataWithServerData(const Json& serverData) = 0;
    /// Just before the map is pushed, where the game may add to it and take note of it; false holds the push back.
    virtual bool BeginPush(Json& /*progress*/) { return true; }
    /// Whether the push was written. After a failure it may have been written all the same.
    virtual void EndPush(const Json& /*progress*/, bool /*written*/) {}

protected:
    virtual ~ISocialAccountData() = default;
};

/// The cloud save. It works from the user document as it was loaded last, and does nothing without one, while the
/// social layer is off, or while a switch to the signed-in account is pending.
struct SocialAccountData {
    /// These two push when the account has no cloud copy.
    static void SyncDataWithServerData();
    static void PullPlayerDataFromServer();
    static void PushPlayerDataToServer();
    /// Before the device leaves the account for another, whose copy will take the place of its progress: the copy is
    /// read again and synced, and `then` runs once what the device did for this account has been pushed, or could not
    /// be.
    static void StoreBeforeLeaving(std::function<void()> then);

    static void DeleteDeviceData();
    static void DeleteDeviceDataForAccountDeletion();

    static inline Engine::HostSlot<ISocialAccountData> Delegate;
};

}  // namespace SocialServices::Demo::Advance
