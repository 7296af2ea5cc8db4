/*
 * Runs the host page: it signs the player in and out, switches between the feature pages and
 * drives the test run. Login events from LoginManager decide what is shown, and `_currentTab`
 * holds the open page, with -1 for none. `_autoCreateTesting` changes what those events do: while
 * it is set, a sign-in starts the next test account and a sign-out leaves the page alone. A test
 * pass goes from guest sign-in through profile update and score push to sign-out, then calls for
 * the next pass.
 */
#include "social/demo/basic/SocialUIDemo.h"

#include "engine/core/Random.h"
#include "social/core/CloudAppManager.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/demo/basic/SocialProfileDemo.h"
#include "social/leaderboard/LeaderboardManager.h"
#include "social/signin/LoginManager.h"
#include "social/signin/LoginProviders.h"
#include "social/ui/RowParts.h"

namespace SocialServices::Demo::Basic {

using namespace Engine;

namespace {

/// These items are tokens: their names may be logged, never their values.
bool IsCredential(const std::string& key) {
    return key == FacebookLogin::ACCESS_TOKEN_KEY || key == AppleLogin::ID_TOKEN_KEY ||
           key == AppleLogin::RAW_NONCE_KEY;
}

}  // namespace

void SocialUIDemo::Start() {
    tab->SetActive(false);
    // No tab is chosen yet, so this hides every page.
    UpdateWindow();
    signInWindow->SetActive(true);
    if (const auto gate = CloudAppManager::I())
        Listen(gate->CloudInitEvent, [this](bool success) { OnInitCloud(success); });
    if (const auto login = LoginManager::I()) {
        Listen(login->_onLogInSuccess, [this] { OnSignedIn(); });
        // A failed sign-in matters here only during a test run, which would otherwise wait for a
        // sign-in that never comes.
        Listen(login->_onLogInFailed, [this] {
            if (_autoCreateTesting) EndTestRun("the sign-in failed");
        });
        Listen(login->_onLoggedOut, [this] { OnSignedOut(); });
    }
}

void SocialUIDemo::OnInitCloud(bool success) {
    Logger::Log(std::string("Cloud app initialised: ") + (success ? "True" : "False"));
}

void SocialUIDemo::SignInWithGuest() {
    LoginManager::I()->SignIn(SignInType::Guest);
}

void SocialUIDemo::SignInWithFacebook() {
    LoginManager::I()->SignIn(SignInType::Facebook);
}

void SocialUIDemo::SignInWithApple() {
    LoginManager::I()->SignIn(SignInType::Apple);
}

void SocialUIDemo::SignInWithLast() {
    const std::optional<LoginRecord> record = LoginManager::LastLoginInfo();
    if (!record) return Logger::Log("Dont have login info");
    Logger::LogFormat("{0}: {1}", "signInType", record->signInType ? NameOf(*record->signInType) : "");
    Logger::LogFormat("{0}: {1}", "firebaseUserId", record->userId);
    for (const auto& [key, value] : record->items) Logger::Log(IsCredential(key) ? key : key + ": " + value);
    // A record can exist without a sign-in type. Its contents are still logged above, but there is
    // no way to sign in with it.
    if (!record->signInType) return Logger::Log("Dont have login info");
    LoginManager::I()->SignIn(*record->signInType);
}

void SocialUIDemo::SignOut() {
    LoginManager::I()->SignOut();
}

void SocialUIDemo::AutoCreateAndPushLeaderboard() {
    // Counts the pass before comparing: with a maximum of 15, calls 1 to 15 each sign in a guest
    // and call 16 ends the run.
    if (++_autoCreateCurrent > _autoCreateMax) {
        _autoCreateTesting = false;
        return Logger::Log("All Done.");
    }
    // Set before SignIn, so that OnSignedIn already takes the test path when the event arrives.
    _autoCreateTesting = true;
    const std::string guestId = "Test_" + std::to_string(Random::Range(1, testIdEnd));
    LoginManager::I()->SignIn(SignInType::Guest, AuthData{.success = true, .guestId = guestId});
}

Routine SocialUIDemo::TestAccount() {
    co_await Seconds(testPause);
    const Json profile = {{"displayName", JsonRead::AsString(UserManager::Field(UserField::userId)).value_or("")},
                          {"country", _autoCreateCountry}};
    // The routine ends once this request is sent; the rest of the pass runs in the two nested
    // callbacks. Each needs its own WhileAlive, because the page may go away during either wait.
    UserManager::I()->UpdateProfile(profile, WhileAlive([this](bool updated) {
                                        if (!updated) {
                                            // A failed update skips the push but not the run: the
                                            // account is signed out and the next pass begins, so
                                            // the failure still uses up one of the counted passes.
                                            LoginManager::I()->SignOut();
                                            return AutoCreateAndPushLeaderboard();
                                        }
                                        const int score = Random::Range(lowestTestScore, testScoreEnd);
                                        // The score is captured by value, as this callback has
                                        // returned by the time the push is answered.
                                        LeaderboardManager::I()->PushToLeaderboard(
                                            leaderboardId, score, "", WhileAlive([this, score](bool pushed) {
                                                // A failed push leaves the test account signed in, and ends the run.
                                                if (!pushed) return EndTestRun("the push failed");
                                                LoginManager::I()->SignOut();
                                                Logger::LogFormat("Done: {0}", score);
                                                AutoCreateAndPushLeaderboard();
                                            }));
                                    }));
}

// The page must not stay deaf to sign-ins after a step that failed: the run ends, and whoever is signed in is shown.
void SocialUIDemo::EndTestRun(std::string_view reason) {
    // Cleared first: with the flag still set, OnSignedIn would start another test account and
    // OnSignedOut would do nothing.
    _autoCreateTesting = false;
    Logger::LogError(fmt::format("Test run stopped: {}.", reason));
    LoginManager::IsLoggedIn() ? OnSignedIn() : OnSignedOut();
}

void SocialUIDemo::OnSignedIn() {
    // The tabs and the profile page are left out for test accounts, which sign out again by
    // themselves.
    if (_autoCreateTesting) return (void)StartRoutine(TestAccount());
    tab->SetActive(true);
    UpdateWindow();
    signInWindow->SetActive(false);
    profileUI->UpdateInfo();
}

void SocialUIDemo::OnSignedOut() {
    if (_autoCreateTesting) return;
    tab->SetActive(false);
    // Forgets the open page, so the next sign-in starts with none open until a tab is chosen.
    _currentTab = -1;
    UpdateWindow();
    signInWindow->SetActive(true);
}

void SocialUIDemo::ChangeTab(int newTab) {
    _currentTab = newTab;
    UpdateWindow();
}

// Shows the page whose index equals `_currentTab` and hides the others. With three pages and tab 1
// open, page 1 is active, its button cannot be pressed, and buttons 0 and 2 can. An index that
// matches no page, such as -1, hides them all and leaves every button usable.
void SocialUIDemo::UpdateWindow() {
    for (int i = 0; i < window->ChildCount(); ++i) {
        window->Child(i).SetActive(i == _currentTab);
        // There may be fewer tabs than pages; a page beyond the last tab is still shown or hidden,
        // just without a button to mark.
        if (i < tab->ChildCount()) {
            if (auto* button = tab->Child(i).GetInChildren<Button>()) {
                button->interactable = i != _currentTab;
                MarkChosen(*button, i == _currentTab);
            }
        }
    }
}

}  // namespace SocialServices::Demo::Basic
