/*
 * Checks the client side of the cloud: the cache, function calls, document reads and queries, and
 * signing in. The first tests need no scene and compare plain results. The CloudClients tests run
 * against the simulated cloud and collect answers in lists, because it matters how many answers a
 * call gives and whether they come at once or after a wait. An assertion placed right after a
 * call, with no wait between, proves that the answer came synchronously. Outcomes that a test sets
 * for the cloud are global and are reset before its last checks.
 */
#include "engine/core/WallClock.h"
#include "social/GameScene.h"
#include "social/core/CloudAppManager.h"
#include "social/core/CloudDocumentManager.h"
#include "social/core/CloudFunctionManager.h"
#include "social/core/SocialServicesScriptable.h"
#include "social/core/UserManager.h"
#include "social/signin/AppleManager.h"
#include "social/signin/LoginManager.h"
#include "social/tooling/JSONCommon.h"

using namespace Engine;
using namespace SocialServices;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

TEST(CachingManager, KeysFollowTheParametersAndEntriesStayFreshForTheirLifetime) {
    const Json parameters = {{"leaderboardId", "L1"}, {"filtered", false}, {"uid", "u7"}};
    // The values follow the name in the order in which the parameters were given, not sorted by
    // their names, and a boolean is written with a capital letter. Giving the same parameters in
    // another order would therefore make another key.
    EXPECT_EQ(CachingManager::GetCachingKey("getRank", parameters), "getRank#L1#False#u7");
    EXPECT_EQ(CachingManager::GetCachingKey("getRank", Json::object()), "getRank");

    CachingManager cache;
    cache.Save("getRank#a", 1);
    EXPECT_FALSE(cache.InCaching("getRank#a")) << "a cache that is off keeps nothing";
    cache.IsCaching = true;
    cache.Save("getRank#a", 1);
    cache.Save("getAroundPlayers#a", 2);
    // An empty answer is not kept, so the next call asks the cloud again.
    cache.Save("getRank#none", nullptr);
    // An entry is still fresh at exactly 60 seconds and stale at 61.
    WallClock::Skip(60);
    EXPECT_TRUE(cache.InCaching("getRank#a"));
    EXPECT_FALSE(cache.InCaching("getRank#none"));
    WallClock::Skip(1);
    EXPECT_FALSE(cache.InCaching("getRank#a"));

    // Clearing by a function's name takes its entries whatever parameters follow the name, and
    // leaves those of other functions.
    cache.Clear("getRank");
    EXPECT_THAT(cache.Data, SizeIs(1));
    EXPECT_TRUE(cache.Data.contains("getAroundPlayers#a"));
    cache.Clear();
    EXPECT_TRUE(cache.Data.empty());
}

TEST(SocialServicesScriptable, TellsHowLongTheToolingTokenLasts) {
    SocialServicesScriptable settings;
    EXPECT_FALSE(settings.HasAccessToken());
    EXPECT_TRUE(settings.AcessTokenHasExpired());
    // Minutes are not turned into hours, so 3600 seconds read as 60m 0s. With no time left the
    // text is three dots.
    for (const auto& [left, shown] : {std::pair{59, "0m 59s"}, {245, "4m 5s"}, {3600, "60m 0s"}, {0, "..."}}) {
        // The field holds a moment in seconds, not a duration, so the time left is added to the
        // present.
        settings.AccessTokenExpiredTime = static_cast<int>(Utils::CurrentTime()) + left;
        EXPECT_EQ(settings.AccessTokenExpiredIn(), shown) << left;
    }
}

TEST(JSONCommon, MembersKeepTheOrderOfTheEntriesAndALaterEntryOfAKeyWins) {
    using SocialServices::GUI::JSONCommon::CreateNode;
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // The repeated key keeps the place of its first entry and takes the value of its last.
    EXPECT_EQ(CreateNode(Entries{{"typ", "JWT"}, {"alg", "none"}, {"alg", "RS256"}}).dump(),
              R"({"typ":"JWT","alg":"RS256"})");
    EXPECT_EQ(CreateNode(std::vector<std::pair<std::string, int>>{{"iat", 10}, {"exp", 3610}}).dump(),
              R"({"iat":10,"exp":3610})");
    EXPECT_EQ(CreateNode(std::vector<std::pair<std::string, Json>>{{"scope", Json::array({"a", "b"})}}).dump(),
              R"({"scope":["a","b"]})");
}

TEST(SignInConst, ReadsATypeByItsExactNameOrNumberOnly) {
    using SignInConst::ConvertToSignInType;
    EXPECT_EQ(ConvertToSignInType("Facebook"), SignInType::Facebook);
    EXPECT_EQ(ConvertToSignInType("3"), SignInType::Apple);
    // The name must match in case and without a space around it, and 4 lies past the last type.
    for (const char* text : {"facebook", "4", "", " Guest"}) EXPECT_EQ(ConvertToSignInType(text), std::nullopt) << text;
}

TEST(AppleManager, MakesNoncesFromItsSixtyFourCharacters) {
    const std::string nonce = AppleManager::GenerateRandomString(32);
    EXPECT_THAT(nonce, SizeIs(32));
    // The letter W is not in the character set, so no draw may contain it.
    EXPECT_EQ(nonce.find('W'), std::string::npos);
    EXPECT_THROW(AppleManager::GenerateRandomString(0), std::invalid_argument);
    // The well-known SHA-256 test value for "abc", in lower-case hex digits.
    EXPECT_EQ(AppleManager::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

class CloudClients : public GameScene {
protected:
    /// Every answer of the call, in order.
    std::vector<CloudFunctionCallback> answers;
    // The callback appends to a member of the fixture, so it may be called after the function that
    // passed it on has gone on.
    CloudFunctionManager::Callback Note() {
        return [this](const CloudFunctionCallback& answer) { answers.push_back(answer); };
    }
};

TEST_F(CloudClients, AFunctionNameIsHeldBackForASecondButAFreshCacheEntryIsServedAtOnce) {
    auto cache = std::make_shared<CachingManager>();
    cache->IsCaching = true;
    const Json ann = {{"leaderboardId", "weekly"}, {"filtered", false}, {"uid", "ann"}};
    const Json bob = {{"leaderboardId", "weekly"}, {"filtered", false}, {"uid", "bob"}};
    auto& functions = *CloudFunctionManager::I();

    functions.Call("getRank", ann, cache, Note());
    // Waiting for the answer also ensures that ann's entry is in the cache before she is asked for
    // again.
    WaitUntil([&] { return !answers.empty(); });
    // Same function but another player: the cache has no entry for bob, and the limit goes by the
    // function's name, so the call is refused at once.
    functions.Call("getRank", bob, cache, Note());
    ASSERT_THAT(answers, SizeIs(2));
    EXPECT_FALSE(answers[1].Success);
    EXPECT_STREQ(answers[1].Exception->what(), "Function error.");
    EXPECT_THAT(Logged(), Contains(HasSubstr("getRank: call too fast (Limit 1s).")));

    // Still within the same second, yet answered: the cache is looked up before the limit is
    // applied.
    functions.Call("getRank", ann, cache, Note());
    ASSERT_THAT(answers, SizeIs(3));
    EXPECT_TRUE(answers[2].Success);

    Wait(1.1);
    // Without a cache the answer can come only from the cloud, which shows that the second has
    // passed and the refused call did not lengthen it.
    functions.Call("getRank", bob, nullptr, Note());
    WaitUntil([&] { return answers.size() == 4; });
    EXPECT_TRUE(answers[3].Success);
}

TEST_F(CloudClients, NothingReachesTheCloudBeforeTheAppIsReady) {
    CloudAppManager::I()->OnCloudInitialized(false);
    CloudFunctionManager::I()->Call("getRank", Json::object(), nullptr, Note());
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_STREQ(answers[0].Exception->what(), "Cloud error.");

    std::vector<bool> reads;
    CloudDocumentManager::I()->GetData("User", LoginManager::UserId(),
                                       [&](const CloudQueryResult& read) { reads.push_back(read.Success); });
    EXPECT_THAT(reads, Each(false));
    // Each also holds for an empty list, so the size is needed to prove that the read was
    // answered, and once.
    EXPECT_THAT(reads, SizeIs(1));

    // The throttle was not touched, so the same name goes through once the app is ready.
    CloudAppManager::I()->OnCloudInitialized(true);
    CloudFunctionManager::I()->Call("getRank", {{"leaderboardId", "weekly"}, {"filtered", false}}, nullptr, Note());
    WaitUntil([&] { return answers.size() == 2; });
    EXPECT_TRUE(answers[1].Success);
}

// Players are found by one provider id and nothing more, so a second condition that is built makes a refusal.
TEST_F(CloudClients, AQueryStepWhoseNameDiffersInCaseIsLeftOut) {
    const auto succeeds = [&](const std::string& method) {
        std::optional<bool> success;
        // The tested step stands between two that are valid, so the outcome depends on that step
        // alone.
        const CloudDocumentManager::Steps steps = {{CloudQueryMethod::EQUAL, Json::array({"facebookUserId", "nobody"})},
                                                   {method, Json::array({"displayName", "A"})},
                                                   {CloudQueryMethod::LIMIT, 1}};
        CloudDocumentManager::I()->QueryData("User", steps,
                                             [&](const CloudQueryResult& result) { success = result.Success; });
        WaitUntil([&] { return success.has_value(); });
        return *success;
    };
    // The exact name adds a second condition and the cloud refuses the query. With different case
    // the step is dropped, and the equality and the limit that remain are accepted.
    EXPECT_FALSE(succeeds(CloudQueryMethod::GREATER));
    EXPECT_TRUE(succeeds("whereGreaterThan"));
}

// Only one sign-in runs at a time. A refused one reports its failure at once and leaves the running one alone.
TEST_F(CloudClients, ASignInThatIsRefusedFailsAtOnceAndTheRunningOneEndsAsItWould) {
    auto& login = *LoginManager::I();
    int successes = 0;
    int failures = 0;
    const Subscription onSuccess = login._onLogInSuccess.Subscribe([&] { ++successes; });
    const Subscription onFailure = login._onLogInFailed.Subscribe([&] { ++failures; });
    // Read before the sign-out, which clears the current user.
    const std::string guest = LoginManager::UserId();
    login.SignOut();

    login.SignIn(SignInType::Guest, AuthData{.guestId = guest});
    // The failure is counted without a wait, while the guest sign-in is still running.
    login.SignIn(SignInType::Anonymous);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(LoginManager::IsLoggingIn());
    WaitUntil([&] { return successes == 1; });
    // Gives a second success or a late failure time to show up before the counts are checked
    // again.
    Wait(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(LoginManager::IsLoggingIn());
    EXPECT_EQ(LoginManager::UserId(), guest);

    // With the app not ready, a sign-in fails before it begins and the player who is signed in
    // stays so.
    CloudAppManager::I()->OnCloudInitialized(false);
    login.SignIn(SignInType::Guest);
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(LoginManager::IsLoggingIn());
    EXPECT_EQ(LoginManager::UserId(), guest);
}

TEST_F(CloudClients, TheSignInTimeIsWrittenWithTheGivenFieldsAndToldOnlyOnceItIsStored) {
    std::vector<Json> written;
    const auto note = [&](const Json& data) { written.push_back(data); };
    UserManager::I()->UpdateLoggedInTime({{"displayName", "R"}}, note);
    WaitUntil([&] { return !written.empty(); });
    EXPECT_EQ(written[0]["displayName"], "R");
    EXPECT_EQ(written[0]["loggedInTime"], Utils::CurrentTime());
    EXPECT_FALSE(UserManager::HasField(UserField::loggedInTime)) << "the local copy stays as it was";

    // A failed write must not call back, so the list still has its one entry after a second.
    Platform::Outcomes::Set("documents", "fail");
    UserManager::I()->UpdateLoggedInTime(Json::object(), note);
    Wait(1);
    Platform::Outcomes::Reset();
    EXPECT_THAT(written, SizeIs(1));
}

TEST_F(CloudClients, AReadThatTimesOutIsAFailure) {
    // The cloud takes the request and gives no answer, so the client's own time limit has to end
    // the read. It must do so within 15 seconds and report once.
    Platform::Outcomes::Set("documents", "silent");
    std::vector<bool> reads;
    CloudDocumentManager::I()->GetData("User", LoginManager::UserId(),
                                       [&](const CloudQueryResult& read) { reads.push_back(read.Success); });
    WaitUntil([&] { return !reads.empty(); }, 15);
    Platform::Outcomes::Reset();
    EXPECT_EQ(reads, std::vector{false});
}

}  // namespace
