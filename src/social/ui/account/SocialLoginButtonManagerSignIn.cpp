// From a tap on a login button to a link, a switch or a new account.

#include "engine/core/TextForms.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/save/PendingSwitch.h"
#include "social/signin/LoginManager.h"
#include "social/ui/SocialConfirmManager.h"
#include "social/ui/account/LoginButtons.h"
#include "social/ui/account/SocialLoginButtonManager.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;

namespace {

// Needs owner.data to be set; OnOwnerLookedUp has dealt with the empty case before calling this.
std::string OwnerId(const UserInfo& owner) {
    return JsonRead::String(*owner.data, UserField::userId);
}

std::string Summary(const Json& user) {
    const int level = JsonRead::Int(JsonRead::Member(user, UserField::gameData), "level");
    // The stored level is shown one higher, so 4 reads "Level: 5", and the largest int does not
    // overflow.
    return fmt::format("User: {0} \nLevel: {1}", JsonRead::String(user, UserField::displayName),
                       SaturatingAdd(level, 1));
}

// Closing the dialog counts as a No, so both share one action.
void SetAnswers(Action yes, const Action& otherwise) {
    SocialConfirmManager::YesAction = std::move(yes);
    SocialConfirmManager::NoAction = SocialConfirmManager::CloseAction = otherwise;
}

}  // namespace

void SocialLoginButtonManager::OnSignInClicked(SocialBasicLoginButton& loginButton) {
    if (!HasAccount()) return;
    // The manager's success handlers have no button passed to them, so they find the tapped one
    // through this member.
    RecentLoginButton = loginButton;
    // Forgets a switch left over from an earlier attempt, which would otherwise make the next
    // sign-in wipe the device.
    _onSwitchAccount = false;
    Log("OnSignInClicked " + NameOf(loginButton.Type()));
    Answer(LoadingPanelShow, true);
    // The button is captured by value: another tap may change RecentLoginButton before the
    // provider answers.
    const auto onAnswer = [this, button = RecentLoginButton](const AuthData& signIn) {
        // The loading panel is taken down before the result is handled, because that may bring up
        // a dialog.
        Answer(LoadingPanelShow, false);
        OnProviderAnswered(button, signIn);
    };
    LoginManager::I()->AuthToProvider(loginButton.Type(), WhileAlive(onAnswer));
}

void SocialLoginButtonManager::OnProviderAnswered(Handle<SocialBasicLoginButton> button, const AuthData& signIn) {
    // A success that carries no data is treated as a failure, as there is no identity to look up.
    if (!signIn.success || std::holds_alternative<std::monostate>(signIn.data)) {
        Logger::LogFormat("OnSignInClicked AuthToProvider success faile {0} {0}", TextForms::BoolText(signIn.success));
        return SocialConfirmManager::Show(button->LoginFailedConfirmNode);
    }
    // GetProviderId does more than read for Apple: it also stores the credential from which a name
    // is taken later, so it has to run before the success handlers.
    const Attempt attempt{button, signIn, button->GetProviderId(signIn)};
    const auto onLookedUp = [this, attempt](const UserInfo& owner) { OnOwnerLookedUp(attempt, owner); };
    UserManager::I()->GetUserInfo(button->Type(), attempt.providerId,
                                  WhileAlive(LoginManager::InThisSession(onLookedUp)));
}

// Sorts the lookup into four cases: it failed, nobody owns the identity, another account owns it,
// or this one does. The first two must stay apart, since a failed lookup says nothing about
// ownership and must not lead to a link.
void SocialLoginButtonManager::OnOwnerLookedUp(const Attempt& attempt, const UserInfo& owner) {
    Log(owner.success ? "OnSignInClicked GetUserInfo success true" : "OnSignInClicked GetUserInfo success false");
    if (!owner.success) return SocialConfirmManager::Show(attempt.button->LoginFailedConfirmNode);
    if (!owner.data) return UseUnownedIdentity(attempt);

    Logger::LogFormat("OnSignInClicked GetUserInfo curr {}, tar {}", LoginManager::UserId(), OwnerId(owner));
    if (OwnerId(owner) != LoginManager::UserId()) return OfferSwitch(attempt, owner);
    Log("OnSignInClicked GetUserInfo same account");
    // Our copy lacks the id when the answer to the link was lost.
    UserManager::I()->UpdateCurrentUser({{attempt.button->ProviderKey(), attempt.providerId}});
    // The button is told directly, not through the manager's OnLoginSuccess: nobody signed in
    // anew, so no sync or wipe is due.
    attempt.button->OnLoginSuccess();
}

void SocialLoginButtonManager::OfferSwitch(const Attempt& attempt, const UserInfo& owner) {
    Log("OnSignInClicked confirm popup");
    SocialConfirmManager::Show(SwitchAccountConfirmNode);
    SocialConfirmManager::SetBodyText(Summary(*owner.data));

    // The owner's id is copied now, because the reference to the lookup's answer may not outlast
    // this call while the dialog waits.
    const auto switchAccount = [this, attempt, target = OwnerId(owner)] {
        // The flag, the pending switch and the step are all set before the sign-in, which can
        // answer from inside the call.
        _onSwitchAccount = true;
        PendingSwitch::Begin(target);
        // A failed switch falls back on AutoLogin, and that would do nothing if the steps had
        // already run out.
        AutoLoginResetStepCount();
        Log("OnSignInClicked confirm popup Yes");
        SignInAnew(attempt);
    };
    const auto decline = [this, button = attempt.button] {
        Log("OnSignInClicked confirm popup No");
        // Ends the provider's own session, where the button has one to end; the base version does
        // nothing.
        button->LogoutProvider();
        ShowFailureLater(button);
    };
    SetAnswers(WhileAlive(switchAccount), WhileAlive(decline));
}

void SocialLoginButtonManager::UseUnownedIdentity(const Attempt& attempt) {
    Log("OnSignInClicked GetUserInfo data == null");
    if (!LoginManager::IsLoggedIn() || !UserManager::HasDocument()) {
        Log("OnSignInClicked GetUserInfo not login");
    } else if (UserManager::HasField(attempt.button->ProviderKey())) {
        Log("OnSignInClicked GetUserInfo exist linked Facebook");
        // The account already holds an id of this provider, so the new identity is not linked to
        // it but offered an account of its own.
        OfferNewAccount(attempt);
    } else {
        Log("OnSignInClicked GetUserInfo link account");
        // The outcome comes back through OnLinkSuccess or OnLinkFailed, which refresh the panel
        // again.
        LoginManager::I()->LinkToProvider(attempt.button->Type(), attempt.signIn);
    }
    attempt.button->UpdateSignInButton();
}

void SocialLoginButtonManager::OfferNewAccount(const Attempt& attempt) {
    SocialConfirmManager::Show(attempt.button->CreateNewAccountWithNewProviderConfirmNode);
    // This is no switch: the sync after the sign-in gives the new account the device's progress.
    const auto create = [attempt] {
        // The cached leaderboards were loaded for the account that is being left.
        ClearLeaderboardCache();
        SignInAnew(attempt);
        SocialBasicLoginButton::ResetAllLogoutProviderStatus();
    };
    SetAnswers(WhileAlive(create), WhileAlive([this, button = attempt.button] { ShowFailureLater(button); }));
}

// The earlier record stands until the new sign-in replaces it. Without it, a failure or a kill would send the player to
// the device's first guest account, and the progress of the account they came from would be synced into that one.
void SocialLoginButtonManager::SignInAnew(const Attempt& attempt) {
    // Read before SignOut and put back straight after it. SignIn comes last, so that a success can
    // write its own record over this one.
    const std::optional<LoginRecord> earlier = LoginManager::LastLoginInfo();
    LoginManager::I()->SignOut();
    LoginManager::SetLastLoginInfo(earlier);
    LoginManager::I()->SignIn(attempt.button->Type(), attempt.signIn);
}

void SocialLoginButtonManager::ShowFailureLater(Handle<SocialBasicLoginButton> button) {
    // Reached from a dialog the player has just answered, so the failure dialog waits until that
    // one has left.
    AfterDialog([button] { SocialConfirmManager::Show(button->LoginFailedConfirmNode); });
}

}  // namespace SocialServices::Demo::Advance
