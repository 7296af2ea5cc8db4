/*
 * Plays the social screens by tapping named buttons and reading the buttons and texts in reach,
 * first in the demonstration, then on the basic page, and last in the game itself. A test loads a
 * scene, waits for its guest to sign in, and may then switch a service to "fail" through
 * `Platform::Outcomes` to see how the screen recovers. The moment of that switch decides which
 * step fails, so its place among the taps and waits matters.
 */
#include "engine/system/Device.h"
#include "social/GameScene.h"
#include "social/core/UserManager.h"
#include "social/demo/DemoSceneManager.h"
#include "social/demo/SocialDemoScenes.h"
#include "social/demo/basic/SocialUIDemo.h"
#include "social/signin/LoginManager.h"
#include "social/ui/SocialLeaderboardLayer.h"
#include "social/ui/SocialSetupProfileManager.h"
#include "support/ServicesPlay.h"

namespace {

using namespace SocialServices;
using namespace SocialServices::Demo::Advance;

/// The social demonstration on a device of some region, signed in as its own guest.
class SocialDemo : public ServicesPlay {
protected:
    // The region has to be set before the scene loads, because the country detection that follows
    // the sign-in falls back on it. On return the player's document is there, but that detection
    // may still be running.
    void Open(const std::string& region) {
        Engine::Device::Set({.region = region});
        Engine::Scene::Register("social-demo", {Demo::BuildSocialDemoScene});
        Engine::Scene::Load("social-demo");
        WaitUntil([] { return UserManager::HasDocument() && !LoginManager::IsLoggingIn(); });
    }

    /// Saves a whole profile, so that pushes go through.
    void Name(const std::string& name, const std::string& country) {
        // Set on any answer, so a refused update ends the wait as well.
        bool named = false;
        UserManager::I()->UpdateProfile({{"displayName", name}, {"country", country}}, [&](bool) { named = true; });
        WaitUntil([&] { return named; });
    }

    // Needs a signed-in player, since it dereferences the current user.
    static std::string Country() { return JsonRead::String(*UserManager::I()->CurrentUser, UserField::country); }
};

// No scene is loaded here, so there is no popup to find. A caller of the detection has to be ready
// for both the answer and the exception.
TEST(ProfileSetup, WithoutThePopupTheDetectionAnswersFalseAndThenThrows) {
    std::optional<bool> answer;
    EXPECT_THROW(SocialSetupProfileManager::DetectAndSetCountryIfExist([&](bool found) { answer = found; }),
                 std::logic_error);
    EXPECT_EQ(answer, false);
    EXPECT_THROW(SocialSetupProfileManager::Show(), std::logic_error);
}

TEST_F(SocialDemo, WithoutAnAccountTheLeaderboardAsksToWaitAndNothingBelowTheQuestionCanBeTapped) {
    // `Open` is of no use in this test: it waits for a user document, which a failed sign-in
    // doesn't bring.
    Platform::Outcomes::Set("auth", "fail");
    Engine::Scene::Register("social-demo", {Demo::BuildSocialDemoScene});
    Engine::Scene::Load("social-demo");
    // Gives the sign-in time to begin. Without it, the condition below could hold before the
    // attempt has started.
    Wait(1);
    WaitUntil([] { return !LoginManager::IsLoggingIn(); });
    DemoSceneManager::_leaderboardScore = 5;
    Tap("Demo/Leaderboard");
    Wait(0.5);
    // The list has to match exactly, which shows that the demo's own buttons are out of reach
    // under the question.
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("Confirm/YesButtonEvent", "Confirm/Close"));
    Tap("Confirm/YesButtonEvent");
    Wait(0.5);
    EXPECT_THAT(Buttons(), testing::Contains("Demo/Leaderboard")) << "the answer leaves the leaderboard";
    TakeFaults();
}

TEST_F(SocialDemo, AfterASignInTheCountryComesFromTheDeviceWhenTheLookUpKnowsNone) {
    Open("NO");
    // The country is written some time after `Open` returns, so it needs a wait of its own.
    WaitUntil([] { return UserManager::HasField(UserField::country); }, 5);
    EXPECT_EQ(Country(), "NO");

    std::optional<bool> again;
    // False means that nothing was set by this call, not that the player has no country. The
    // answer comes inside the call, so no wait is needed.
    SocialSetupProfileManager::DetectAndSetCountryIfExist([&](bool found) { again = found; });
    EXPECT_EQ(again, false) << "a country that is set stays";
}

TEST_F(SocialDemo, ARegionOutsideTheListLeavesTheCountryToThePlayer) {
    Open("ZZ");
    // That something doesn't happen can't be waited for, so the detection gets a fixed time to
    // finish.
    Wait(3);
    EXPECT_FALSE(UserManager::HasField(UserField::country));

    DemoSceneManager::_leaderboardScore = 5;
    Tap("Demo/Leaderboard");
    Wait(0.5);
    EXPECT_THAT(Texts(), testing::Contains("Country"));
    Tap("Profile/Save");
    Wait(1);
    const std::string name = JsonRead::String(*UserManager::I()->CurrentUser, UserField::displayName);
    // Nothing was typed, so this is a name the popup came up with: "User" and nine digits, the
    // first of them not zero, as in User123456789.
    EXPECT_THAT(name, testing::MatchesRegex("User[1-9][0-9]{8}"));
    EXPECT_EQ(Country(), "OTH") << "the entry of other regions was chosen";
}

TEST_F(SocialDemo, APushWaitsOutTheThrottleSoThatTheLatestScoreArrives) {
    Open("SE");
    DemoSceneManager::_leaderboardScore = 5;
    Name("Bo", "SE");

    // Three pushes are asked for in one go, but two answers come. The callback of score 7 is never
    // called once 8 has taken its place, so waiting for three answers would never end.
    std::vector<bool> answers;
    for (int score : {6, 7, 8})
        SocialLeaderboardLayer::PushScoreToLeaderboard(score, [&](bool ok) { answers.push_back(ok); });
    WaitUntil([&] { return answers.size() == 2; }, 5);
    EXPECT_THAT(answers, testing::ElementsAre(true, true)) << "the middle score gave way to the last";

    // The board has to show 8, because two successful answers alone don't tell which scores
    // arrived.
    Tap("Demo/Leaderboard");
    Wait(2);
    EXPECT_THAT(Texts(), testing::Contains("8"));
}

TEST_F(SocialDemo, ARefusedReadSaysSoAndAFilterButtonTriesAgain) {
    Open("SE");
    DemoSceneManager::_leaderboardScore = 5;
    Name("Bo", "SE");
    bool pushed = false;
    SocialLeaderboardLayer::PushScoreToLeaderboard(5, [&](bool) { pushed = true; });
    WaitUntil([&] { return pushed; });
    Wait(1);

    // The service fails only after the push has gone through, so that Bo is on the board when the
    // reads work again.
    Platform::Outcomes::Set("functions", "fail");
    Tap("Demo/Leaderboard");
    Wait(2);
    EXPECT_THAT(Texts(), testing::Contains("The leaderboard could not be loaded. Tap a button to try again."));
    Platform::Outcomes::Set("functions", "ok");
    Tap("Leaderboard/World");
    Wait(2);
    EXPECT_THAT(Texts(), testing::Contains("Bo"));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Loading...")));

    // Two switches within the throttle's second: the refused read is asked again.
    Tap("Leaderboard/MyCountry");
    Tap("Leaderboard/World");
    Wait(3);
    EXPECT_THAT(Texts(), testing::Contains("Bo"));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Loading...")));
}

// With region ZZ no country is detected, so the profile is incomplete and the tap on the
// leaderboard opens the popup with the stored name.
TEST_F(SocialDemo, ALongerStoredNameShowsInThePopupCutToTwentyFiveCharacters) {
    Open("ZZ");
    std::string name;
    for (int i = 0; i < 10; ++i) name += "Zoë";
    bool named = false;
    UserManager::I()->UpdateProfile({{"displayName", name}}, [&](bool) { named = true; });
    WaitUntil([&] { return named; });

    DemoSceneManager::_leaderboardScore = 5;
    Tap("Demo/Leaderboard");
    Wait(0.5);
    const auto field = Engine::Scene::Find<SocialSetupProfileManager>()->nameField;
    // The name has 30 characters. 25 of them are eight times "Zoë", which makes 24, and one "Z".
    // Since ë takes two bytes in UTF-8, "Zoë" has size 4 and the cut falls after 32 + 1 bytes, not
    // after 25.
    EXPECT_EQ(field->Value(), name.substr(0, std::string("Zoë").size() * 8) + "Z");
}

TEST_F(SocialDemo, AFailedProfileSaveOffersThePopupAgainRatherThanWaitingForGood) {
    Open("ZZ");
    DemoSceneManager::_leaderboardScore = 5;
    Tap("Demo/Leaderboard");
    Wait(0.5);
    // Has to wait until the popup is open, because `Open` itself needs the documents to work.
    Platform::Outcomes::Set("documents", "fail");
    Tap("Profile/Save");
    Wait(2);
    // An assertion that stops the test, since the next tap needs this button.
    ASSERT_THAT(Buttons(), testing::Contains("Profile/Close"));
    Tap("Profile/Close");
    Wait(0.5);
    EXPECT_THAT(Buttons(), testing::Contains("Demo/Leaderboard")) << "closing leaves the leaderboard";
}

}  // namespace

namespace {

using SocialServices::Demo::Basic::SocialUIDemo;

// Opens the basic page without signing anyone in. The steps after the load let the scene come up
// before its host is looked for.
class SocialBasics : public ServicesPlay {
protected:
    SocialBasics() {
        Engine::Scene::Register("social-basic", {SocialServices::Demo::BuildSocialBasicScene});
        Engine::Scene::Load("social-basic");
        Step(2);
        host = Engine::Scene::Find<SocialUIDemo>();
        // Keeps a test run short. The test of a whole run expects this many names on the board.
        host->_autoCreateMax = 3;
    }

    /// The names on the top list.
    std::vector<std::string> RankedPlayers() {
        // Empty until the answer comes, which keeps an empty board apart from no answer yet.
        std::optional<std::vector<std::string>> ranked;
        // The listener lives on the stack, so the function must not return before the answer has
        // reached it.
        struct Count : SocialServices::Leaderboard::ILeaderboard {
            std::optional<std::vector<std::string>>& ranked;
            explicit Count(std::optional<std::vector<std::string>>& ranked) : ranked(ranked) {}
            void OnGetTopRanks(bool, const SocialServices::Leaderboard::Error&, const Json&,
                               const Json& result) override {
                // The fault flag isn't looked at: a refused read ends the wait too.
                ranked.emplace();
                for (const Json& row : JsonRead::Array(result, "topRanks"))
                    ranked->push_back(JsonRead::String(row, "displayName"));
            }
            void OnGetCurrentRank(bool, const SocialServices::Leaderboard::Error&, const Json&, const Json&) override {}
            void OnGetAroundRanks(bool, const SocialServices::Leaderboard::Error&, const Json&, const Json&) override {}
        } count(ranked);
        SocialServices::LeaderboardManager::I()->GetTopRanks(SocialUIDemo::leaderboardId, "all", &count);
        WaitUntil([&] { return ranked.has_value(); });
        return *ranked;
    }

    Engine::Handle<SocialUIDemo> host;
};

TEST_F(SocialBasics, ATestRunSignsInGuestsThatEachPushAScoreAndThenSaysItIsDone) {
    Tap("Basic/TestRun");
    WaitUntil([&] { return !host->_autoCreateTesting; }, 60);
    EXPECT_FALSE(LoginManager::IsLoggedIn());
    EXPECT_THAT(Buttons(), testing::Contains("Basic/Guest")) << "the sign-in page is back";
    // The run ends signed out, so another guest signs in to read the board. That guest pushes
    // nothing and doesn't add to the three names.
    Tap("Basic/Guest");
    WaitUntil([] { return LoginManager::IsLoggedIn() && !LoginManager::IsLoggingIn(); });
    const std::vector<std::string> names = RankedPlayers();
    EXPECT_EQ(names.size(), 3u);
    for (const std::string& name : names) {
        EXPECT_THAT(name, testing::StartsWith("Test_")) << "named by its id";
    }
}

TEST_F(SocialBasics, AFailedStepEndsTheRunAndThePageHearsTheNextSignIn) {
    // Fails from the start of the run, unlike the next test, where the sign-in still succeeds.
    Platform::Outcomes::Set("functions", "fail");
    Tap("Basic/TestRun");
    Wait(3);
    EXPECT_FALSE(host->_autoCreateTesting);
    TakeFaults();

    Platform::Outcomes::Set("functions", "ok");
    Tap("Basic/Guest");
    WaitUntil([] { return LoginManager::IsLoggedIn(); });
    Wait(0.5);
    EXPECT_THAT(Buttons(), testing::Contains("Basic/Profile")) << "the tabs show for the player";
}

TEST_F(SocialBasics, AFailedPushEndsTheRunWithItsGuestShownSignedIn) {
    Tap("Basic/TestRun");
    // The switch below comes after the sign-in is over, so that the push is what fails and a
    // signed-in guest is left.
    WaitUntil([] { return LoginManager::IsLoggedIn() && !LoginManager::IsLoggingIn(); });
    Platform::Outcomes::Set("functions", "fail");
    Wait(3);
    EXPECT_FALSE(host->_autoCreateTesting);
    EXPECT_TRUE(LoginManager::IsLoggedIn()) << "the test account stays signed in";
    EXPECT_THAT(Buttons(), testing::Contains("Basic/Profile")) << "the tabs show for that guest";
    TakeFaults();
}

TEST_F(SocialBasics, TheShownPageHasItsTabTickedAndSigningOutBringsBackTheSignInPage) {
    Tap("Basic/Guest");
    WaitUntil([] { return LoginManager::IsLoggedIn() && !LoginManager::IsLoggingIn(); });
    Tap("Basic/Guild");
    // Tabs go by their index: 0 is the profile and 3 the guild. The tick changes within the tap,
    // so no wait is needed.
    const auto ticked = [&](int tab) { return host->tab->Child(tab).Find("Chosen")->IsActiveInHierarchy(); };
    EXPECT_TRUE(ticked(3));
    EXPECT_FALSE(ticked(0));

    Tap("Basic/Profile");
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(ticked(3));
    Tap("Basic/SignOut");
    Wait(0.5);
    EXPECT_THAT(Buttons(), testing::Contains("Basic/Guest"));
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("Basic/Profile")));
}

}  // namespace

namespace {

using InTheGame = GameScene;

// The game has no profile popup: the detection that follows its sign-in is refused, said in the log, and ends there.
TEST_F(InTheGame, TheCountryDetectionAfterASignInEndsInTheLogAndWritesNothing) {
    Wait(2);
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr(SocialSetupProfileManager::setupError)));
    EXPECT_FALSE(UserManager::HasField(UserField::country));
    // Shows that the country is missing although the sign-in succeeded, and not because it failed.
    EXPECT_TRUE(LoginManager::IsLoggedIn());
}

}  // namespace
