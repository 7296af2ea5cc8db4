/*
 * Logs the player in through a sheet and answers requests for profile data. LogIn keeps the token
 * in `current`, and Get uses it to fetch the player's own fields from the backend. Other paths
 * never reach the backend: a picture is a fixed icon, and the rest get an error.
 */
#include "platform/sandbox/IdentitySandbox.h"

#include "engine/core/TextForms.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/sandbox/IdentitySheet.h"

namespace Platform {

void IdentitySandbox::Initialize(Engine::Action onReady, std::function<void(bool)> onHide) {
    onGameShown = std::move(onHide);
    replies.After(0, [this, onReady] {
        isInitialized = true;
        onReady();
    });
}

void IdentitySandbox::LogIn(const std::vector<std::string>&, std::function<void(const LoginResult&)> onDone) {
    ShowGame(false);
    ShowIdentitySheet([this, onDone](const LoginResult& result) {
        // A cancelled or failed login brings no token and leaves this empty. It is set before
        // onDone is queued, so CurrentAccessToken already agrees with the result.
        current = result.accessToken;
        ShowGame(true);
        replies.After(0, [onDone, result] { onDone(result); });
    });
}

void IdentitySandbox::ShowGame(bool shown) const {
    if (onGameShown) onGameShown(shown);
}

void IdentitySandbox::Get(const std::string& path, std::function<void(const ProfileResult&)> onDone) {
    constexpr std::string_view ownProfile = "/me?fields=";
    // "/me?fields=id,name" passes on "id,name". Without a login the same path falls through and
    // ends in the error below.
    if (current && path.starts_with(ownProfile)) return GetProfile(path.substr(ownProfile.size()), onDone);

    const bool isPicture = path.find("/picture") != std::string::npos;
    replies.Answer("identity", [isPicture, onDone](bool reached) {
        if (!reached || !isPicture) return onDone({.error = "The provider has no answer to that."});
        onDone({.picture = Engine::Sprite("Icons/Avatar")});
    });
}

void IdentitySandbox::GetProfile(std::string_view wantedFields,
                                 std::function<void(const ProfileResult&)> onDone) const {
    // The fields are split now, into strings that the lambda owns, because wantedFields views a
    // temporary of Get's that is gone when the answer comes.
    const auto onAnswer = [wanted = Engine::TextForms::Split(wantedFields, ','), onDone](const Task<Json>& profile) {
        if (!profile.Succeeded()) return onDone({.error = profile.Error().what()});
        ProfileResult result;
        for (const std::string& field : wanted) {
            // A field that the profile lacks is left out of the result; it does not make the
            // request fail.
            if (profile.Result().contains(field)) result.fields[field] = profile.Result().at(field);
        }
        onDone(result);
    };
    // Get has checked that `current` holds a token, and any new caller must do the same.
    CloudConnection::Instance().Identities().Profile(current->token).ContinueWith(onAnswer);
}

}  // namespace Platform
