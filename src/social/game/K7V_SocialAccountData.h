#pragma once

#include <optional>

#include "common/Json.h"

/// This game's cloud save: what goes into the copy, when it replaces the device's progress, and what a wipe removes.
class K7V_SocialAccountData {
public:
    K7V_SocialAccountData() = delete;

    /// The level decides which copy is the base: the higher one wins, and with equal ones the device keeps its
    /// progress. Either way the coins and boosters are the copy's with what the device did since it last agreed with
    /// the cloud laid on top (see CloudWallet), and the copy is brought up to date when it differs. Nothing happens
    /// while a push is unanswered.
    static void SyncDataWithServerData(const Json& serverData);
    /// A number that is missing, negative or unreadable leaves the device's own as it is.
    static void PullPlayerDataFromServer(const Json& serverData);
    /// None without a provider: a guest never pushes.
    static std::optional<Json> PlayerDataToPushToServer();
    static bool BeginPush(Json& progress);
    static void EndPush(const Json& progress, bool written);
    static void DeleteDeviceData();

    /// The account has a provider that the player has not logged out of on this device.
    static bool HaveAnyProvider();
    /// 0 when the copy has none.
    static std::int64_t PullServerUnlimitedHeartTime(const Json& serverData);
};
