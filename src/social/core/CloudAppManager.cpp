/*
 * Repeats the cloud's readiness check until it succeeds, and publishes each outcome through a
 * shared flag and an event. Start launches the loop, OnCloudInitialized records and announces the
 * result, and the other managers read the flag before they work. Once a user is signed in, the
 * display name can be changed through a routine that answers its callback. The remaining methods
 * attach optional clients to the object that owns this component.
 */
#include "social/core/CloudAppManager.h"

#include "platform/cloud/CloudConnection.h"
#include "social/core/Logger.h"
#include "social/guild/GuildManager.h"
#include "social/leaderboard/LeaderboardManager.h"
#include "social/share/FriendManager.h"
#include "social/share/ShareManager.h"
#include "social/signin/LoginManager.h"

namespace SocialServices {

using namespace Engine;
using Platform::CloudConnection;

namespace {

// An exception while starting the check is logged and becomes an empty result, so the loop treats
// it as a failed try and goes on.
std::optional<Platform::Task<>> StartReadinessCheck() {
    try {
        return CloudConnection::Instance().CheckReadiness();
    } catch (const std::exception& error) {
        Logger::LogError("The cloud app's initialisation failed.");
        Logger::LogError(error.what());
        return std::nullopt;
    }
}

// Looks for the client by its type; the name serves only the log. A second request logs an error
// and keeps the existing client.
template <class Client>
void AddOnce(Object& object, std::string_view name) {
    if (object.Get<Client>()) return Logger::LogError(fmt::format("{} has already added.", name));
    object.Add<Client>();
}

}  // namespace

const std::optional<Platform::CloudUser>& CloudAppManager::CurrentUser() {
    return LoginManager::CurrentUser();
}

void CloudAppManager::Start() {
    // With autoInit off, the gate stays closed until something else reports success through
    // OnCloudInitialized.
    if (autoInit) StartRoutine(InitCloudApp());
}

Routine CloudAppManager::InitCloudApp() {
    // The flag is read again after each wait, so a success reported from elsewhere in the meantime
    // also ends the loop.
    while (!isInitialized) {
        const std::optional<Platform::Task<>> check = StartReadinessCheck();
        if (check) co_await Finished(*check);
        const bool isReady = check && check->Succeeded();
        if (check && !isReady)
            Logger::LogError(fmt::format("Could not resolve all cloud dependencies: {}", check->Error().what()));
        // Failures are announced too, so a subscriber may hear false several times before true.
        OnCloudInitialized(isReady);
        if (!isReady) co_await Seconds(RetryInitDelayTime);
    }
}

void CloudAppManager::OnCloudInitialized(bool success) {
    // The flag is set before the event is raised, so that handlers which ask IsInitialized see the
    // new state.
    isInitialized = success;
    CloudInitEvent.Raise(success);
}

void CloudAppManager::ChangeDisplayName(const std::string& newName, Done callback) {
    if (!IsLoggedIn()) {
        Logger::LogError("User not logged in.");
        return Answer(callback, false);
    }
    StartRoutine(OnChangeDisplayName(newName, std::move(callback)));
}

// The name and callback are taken by value, because the routine goes on after the caller's
// arguments are gone.
Routine CloudAppManager::OnChangeDisplayName(std::string newName, Done callback) {
    const Platform::Task<> rename = CloudConnection::Instance().Auth().UpdateDisplayName(newName);
    co_await Finished(rename);
    if (!rename.Succeeded()) Logger::LogError("OnChangeDisplayName failed.");
    Answer(callback, rename.Succeeded());
}

void CloudAppManager::OnAddLeaderboardManager() {
    AddOnce<LeaderboardManager>(Owner(), "LeaderboardManager");
}

void CloudAppManager::OnAddGuildManager() {
    AddOnce<GuildManager>(Owner(), "GuildManager");
}

void CloudAppManager::OnAddShareManager() {
    AddOnce<ShareManager>(Owner(), "ShareManager");
}

void CloudAppManager::OnAddFriendManager() {
    AddOnce<FriendManager>(Owner(), "FriendManager");
}

}  // namespace SocialServices
