/*
 * Checks the rules for accounts in the cloud backend: who may sign in, what each token is good
 * for, how accounts are linked and deleted, and how floods are held back. The fixture supplies the
 * players and the backend, and a Refusal of std::nullopt means that the request went through.
 * Tests add to `now` instead of waiting for something to expire. The order of calls within a test
 * matters, since tokens, links and allowances are used up along the way.
 */
#include <fmt/format.h>

#include <fstream>

#include "cloud/CloudFixture.h"

namespace {

class Accounts : public CloudFixture {
protected:
    /// Signs in at the provider; the result serves as the arguments of a sign-in or a link.
    static Json Credential(const Client& device, const std::string& name) {
        // One password serves for all names, so a second device can sign in to an identity that
        // the first one made.
        Json credential = device.Send("identity/sign-in", {{"name", name}, {"password", "correct horse"}});
        credential.update({{"provider", Cloud::Provider::facebook}, {"installSecret", device.secret}});
        return credential;
    }

    std::string StoredBytes() const {
        std::string bytes;
        // Joins the raw bytes of all the files, so that a test can search them without knowing
        // which one holds what.
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            std::ifstream stream(file.path(), std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(stream), {});
        }
        return bytes;
    }
};

TEST_F(Accounts, AnOutsiderWhoKnowsAPlayerIdGetsNothing) {
    const Client ann = Player("ann");
    const Client eve = Player("eve");
    const Client stranger{&backend};

    // Eve asks as her own install, then with the bare id, then with the id in place of a token.
    // Each attempt has its own status, which shows that it fails for its own reason.
    EXPECT_EQ(eve.Refusal("functions/generateAccessToken", eve.GuestRequest("ann")), Denied);
    EXPECT_EQ(eve.Refusal("functions/generateAccessToken", {{"uid", "ann"}}), Invalid);
    EXPECT_EQ(eve.Refusal("auth/custom", {{"token", "ann"}}), Unauthenticated);
    for (const char* operation : {"documents/get", "documents/merge", "documents/delete"}) {
        // Eve is signed in but does not own the document, so she is Denied; the stranger has not
        // signed in at all.
        EXPECT_EQ(eve.Refusal(operation, ann.Own({{"displayName", "eve"}})), Denied) << operation;
        EXPECT_EQ(stranger.Refusal(operation, ann.Own()), Unauthenticated) << operation;
    }
    // The refused merges and deletes must also have left the document as it was.
    EXPECT_EQ(ann.Load(), Json({{"displayName", "ann"}}));
}

TEST_F(Accounts, TokensServeOnePurposeAndExpire) {
    Client ann = Player("ann");
    const auto customToken = [&] {
        return Json{{"token", ann.Call("generateAccessToken", ann.GuestRequest("ann"))["accessToken"]}};
    };
    const Json refresh = {{"refreshToken", ann.refreshToken}};
    const Json used = customToken();
    // This second token stays unspent until the hour is over, so that its refusal then shows
    // expiry and not reuse.
    const Json stale = customToken();
    ann.Send("auth/custom", used);
    EXPECT_EQ(ann.Refusal("auth/custom", used), Unauthenticated);
    EXPECT_EQ(ann.Refusal("auth/refresh", {{"refreshToken", ann.idToken}}), Unauthenticated);

    now += hour;
    EXPECT_EQ(ann.Refusal("auth/custom", stale), Unauthenticated);
    EXPECT_EQ(ann.Refusal("documents/get", ann.Own()), Unauthenticated);
    // The id token has run out by now, but the refresh token outlives it and buys a new one.
    ann.idToken = ann.Send("auth/refresh", refresh)["idToken"];
    EXPECT_EQ(ann.Load()["displayName"], "ann");

    now += 30 * day;
    EXPECT_EQ(ann.Refusal("auth/refresh", refresh), Unauthenticated);
}

TEST_F(Accounts, SigningOutEndsThatSessionOnly) {
    const Client first = Player("ann");
    // The copy signs in again to get tokens of its own. With the same tokens as `first` it would
    // be signed out along with it.
    Client second = first;
    second.SignInAsGuest("ann");

    first.Send("auth/sign-out");

    EXPECT_EQ(first.Refusal("documents/get", first.Own()), Unauthenticated);
    EXPECT_EQ(first.Refusal("auth/refresh", {{"refreshToken", first.refreshToken}}), Unauthenticated);
    EXPECT_EQ(second.Load()["displayName"], "ann");
}

TEST_F(Accounts, ALinkedAccountIsFoundOnASecondDeviceWhichMayThenFallBackToItsGuest) {
    const Client phone = Player("ann");
    phone.Save({{"country", "NO"}, {"gameData", {{"level", 41}, {"coin", 900}}}});
    // Linked as "Ann" here and signed in to as "ann" below: the provider treats both spellings as
    // one identity.
    phone.Send("auth/link", Credential(phone, "Ann"));

    Client tablet = Player("tablet");
    const Json credential = Credential(tablet, "ann");
    // The search finds ann's document by the linked identity but shows only part of it: the
    // country and the coins saved above are left out.
    EXPECT_EQ(tablet.Find(Query("User").WhereEqualTo("facebookUserId", credential["userId"]).Limit(1)),
              Json::parse(R"([{"firebaseUserId":"ann","displayName":"ann","gameData":{"level":41}}])"));
    EXPECT_EQ(tablet.Refusal("auth/link", credential), Conflict);
    // Refused at this point, yet the same guest sign-in works further down, once the tablet has
    // entered the account through the provider.
    EXPECT_EQ(tablet.Refusal("functions/generateAccessToken", tablet.GuestRequest("ann")), Denied);

    tablet.Adopt(tablet.Send("auth/provider", credential));
    EXPECT_EQ(tablet.Load()["gameData"]["coin"], 900);
    tablet.SignInAsGuest("ann");
    EXPECT_EQ(tablet.Load()["facebookUserId"], credential["userId"]);

    // Linking the same identity again does no harm, while a second identity on an account that has
    // one is a conflict.
    EXPECT_EQ(phone.Refusal("auth/link", credential), std::nullopt);
    EXPECT_EQ(phone.Refusal("auth/link", Credential(phone, "Other")), Conflict);
}

TEST_F(Accounts, OnlyAVerifiedIdentitySignsIn) {
    const Client eve = Player("eve");
    Json credential = Credential(eve, "Ann");
    EXPECT_EQ(eve.Send("identity/profile", credential), Json({{"id", credential["userId"]}, {"name", "Ann"}}));

    // The token is genuine but was issued for the other provider. Below, the provider is right
    // again and the token is one of the backend's own, which proves nothing about an identity.
    credential["provider"] = Cloud::Provider::apple;
    EXPECT_EQ(eve.Refusal("auth/provider", credential), Denied);
    credential.update({{"provider", Cloud::Provider::facebook}, {"token", eve.idToken}});
    EXPECT_EQ(eve.Refusal("auth/provider", credential), Unauthenticated);

    const Json guess = {{"name", "Ann"}, {"password", "guess"}};
    // The correct sign-in as "Ann" above must not use up a guess: all `burst` wrong passwords are
    // still answered with Denied, and only the next one is held back.
    for (int i = 0; i < Cloud::Rates().guessesPerName.burst; ++i)
        ASSERT_EQ(eve.Refusal("identity/sign-in", guess), Denied);
    EXPECT_EQ(eve.Refusal("identity/sign-in", guess), TooFast);
}

TEST_F(Accounts, NoSecretIsStoredInTheClear) {
    const Client ann = Player("recognisable");
    const Json credential = Credential(ann, "Ann");

    const std::string stored = StoredBytes();
    // Shows that the player's data has reached the files. Without it, the searches below would
    // also succeed on an empty folder.
    ASSERT_NE(stored.find("recognisable"), std::string::npos);
    for (const std::string& secret : {ann.secret, ann.idToken, ann.refreshToken, credential["token"].get<std::string>(),
                                      std::string("correct horse")})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

TEST_F(Accounts, DeletingRemovesEverythingAndRetiresTheId) {
    Client ann = Player("ann");
    const Client bob = Player("bob");
    const Json credential = Credential(ann, "Ann");
    ann.Send("auth/link", credential);
    ann.Call("pushLeaderboardData", {{"leaderboardId", "weekly"}, {"value", 5}, {"filterValue", "NO"}});
    const Json guild = ann.Call("createGuild", {{"name", "Oaks"}})["guildId"];
    // Bob joins so that the guild outlives ann; he is its only member afterwards and must have
    // become its admin.
    bob.Call("sendGuildApplication", {{"guildId", guild}});
    ann.Call("replyGuildApplication", {{"memberId", "bob"}, {"isAccept", true}});
    ann.Send("documents/add", {{"collection", "UserChat"}, {"fields", {{"Channel", guild}, {"Message", "Bye"}}}});

    ann.Call("deleteAccount");

    EXPECT_EQ(ann.Refusal("documents/get", ann.Own()), Unauthenticated);
    EXPECT_EQ(ann.Refusal("auth/refresh", {{"refreshToken", ann.refreshToken}}), Unauthenticated);
    // Bob does the searching, since ann's own session has ended with her account.
    EXPECT_EQ(bob.Find(Query("LeaderboardTree")), List({}));
    EXPECT_EQ(bob.Find(Query("UserChat").WhereEqualTo("Channel", guild)), List({}));
    EXPECT_EQ(bob.Find(Query("UserGuild"))[0]["members"], Json::parse(R"([{"uid":"bob","role":"admin"}])"));
    // Deletion frees the provider's identity, so bob can link it to his own account.
    EXPECT_EQ(bob.Refusal("auth/link", credential), std::nullopt);

    // Nobody, not even the install that made it, gets an account under the public id again.
    const Client reinstalled{&backend};
    EXPECT_EQ(reinstalled.Refusal("functions/generateAccessToken", reinstalled.GuestRequest("ann")), Denied);
    EXPECT_EQ(ann.Refusal("functions/generateAccessToken", ann.GuestRequest("ann")), Denied);
    // Unlike the public id, the identity can still be used: it was linked to bob's account just
    // above.
    EXPECT_EQ(reinstalled.Refusal("auth/provider", Credential(reinstalled, "Ann")), std::nullopt);
}

TEST_F(Accounts, AnAddressMakesOnlySoManyAccountsADayThroughEveryDoorAndOthersAreNotHeldUp) {
    const int allowed = Cloud::BackendOptions().newAccountsPerAddress;
    // Goes to the backend directly in order to choose the address. An answer is an object and a
    // refusal is a number, which is how `isMade` tells them apart.
    const auto from = [this](const std::string& address, const std::string& operation, const Json& arguments) {
        try {
            return Json(backend.Send({operation, arguments.dump(), "", address}));
        } catch (const Cloud::Failure& failure) {
            return Json(static_cast<int>(failure.status));
        }
    };
    const Client device{&backend};
    // Each door makes one account at `address`: a guest, an anonymous one, a name at the sandbox provider, and the
    // game's account for a provider's identity that was made elsewhere.
    using Door = std::function<Json(const std::string& address, int i)>;
    const std::vector<std::pair<std::string, Door>> doors = {
        {"guest",
         [&](const auto& address, int i) {
             return from(address, "functions/generateAccessToken", device.GuestRequest(fmt::format("guest{}", i)));
         }},
        {"anonymous",
         [&](const auto& address, int) {
             return from(address, "auth/anonymous", {{"installSecret", device.secret}});
         }},
        {"sandbox name",
         [&](const auto& address, int i) {
             return from(address, "identity/sign-in", {{"name", fmt::format("name{}", i)}, {"password", "pass"}});
         }},
        {"provider",
         [&](const auto& address, int i) {
             // The identity is made at a third address, so that only the game's account counts
             // against `address`.
             Json credential =
                 from("10.9.9.9", "identity/sign-in", {{"name", fmt::format("far{}", i)}, {"password", "pass"}});
             credential.update({{"provider", Cloud::Provider::facebook}, {"installSecret", device.secret}});
             return from(address, "auth/provider", credential);
         }},
    };
    const auto isMade = [](const Json& answer) { return answer.is_object(); };
    // Takes the doors in turn, so that they draw on one common allowance: guest0, an anonymous
    // account, name2, far3, then guest4 and so on. A separate count for each door would not be
    // full after this loop.
    for (int i = 0; i < allowed; ++i) {
        const auto& [name, makeOne] = doors[std::size_t(i) % doors.size()];
        ASSERT_TRUE(isMade(makeOne("10.1.1.1", i))) << name << " " << i;
    }

    for (const auto& [name, makeOne] : doors) {
        // A refused attempt must leave nothing behind: the same index then makes an account from
        // the other address.
        EXPECT_EQ(makeOne("10.1.1.1", allowed), int(TooFast)) << name;
        EXPECT_TRUE(isMade(makeOne("10.2.2.2", allowed))) << name;
    }
    // What exists is signed in to as before.
    EXPECT_TRUE(isMade(from("10.1.1.1", "identity/sign-in", {{"name", "name2"}, {"password", "pass"}})));
    EXPECT_TRUE(isMade(from("10.1.1.1", "functions/generateAccessToken", device.GuestRequest("guest0"))));

    // The allowance is still spent one tick before the day is over and is back exactly when it
    // ends. Fresh indices keep these attempts from finding an account that exists.
    now += day - 1;
    EXPECT_EQ(doors[0].second("10.1.1.1", allowed + 1), int(TooFast));
    now += 1;
    for (const auto& [name, makeOne] : doors) EXPECT_TRUE(isMade(makeOne("10.1.1.1", allowed + 2))) << name;
}

TEST_F(Accounts, AnIpv6NetworkCountsAsOneAddress) {
    const int allowed = Cloud::BackendOptions().newAccountsPerAddress;
    const Client device{&backend};
    // Gives the status of a refusal, or nothing when the account was made.
    const auto signUp = [&](const std::string& address) {
        try {
            backend.Send({"auth/anonymous", Json{{"installSecret", device.secret}}.dump(), "", address});
            return std::optional<Cloud::Status>();
        } catch (const Cloud::Failure& failure) {
            return std::optional(failure.status);
        }
    };
    // These addresses differ only in their last 64 bits and so share one allowance. The network
    // ending in 3 differs within the first 64 bits and has its own.
    for (int i = 0; i < allowed; ++i) ASSERT_EQ(signUp(fmt::format("2001:db8:1:2::{:x}", i + 1)), std::nullopt) << i;
    EXPECT_EQ(signUp("2001:db8:1:2:ffff:ffff:ffff:ffff"), TooFast);
    EXPECT_EQ(signUp("2001:db8:1:3::1"), std::nullopt);

    // An IPv4 address written in its IPv6-mapped form must count as the plain one, or each client
    // would get two allowances.
    for (int i = 0; i < allowed; ++i) ASSERT_EQ(signUp("::ffff:10.1.1.1"), std::nullopt) << i;
    EXPECT_EQ(signUp("10.1.1.1"), TooFast);
}

TEST_F(Accounts, AFloodIsRefusedForAWhileAndHurtsNobodyElse) {
    const Client ann = Player("ann");
    const Client eve = Player("eve");
    // Starts at 1 because making the player has already cost one write: burst - 1 saves here bring
    // eve to her limit.
    for (int i = 1; i < Cloud::Rates().writes.burst; ++i) eve.Save(Json::object());

    EXPECT_EQ(eve.Refusal("documents/merge", eve.Own({{"country", "NO"}})), TooFast);
    // The refused merge stored nothing, and reading still works while writes are held back.
    EXPECT_FALSE(eve.Load().contains("country"));
    EXPECT_EQ(ann.Refusal("documents/merge", ann.Own()), std::nullopt);
    // One tick of the clock is enough to earn another write.
    ++now;
    EXPECT_EQ(eve.Refusal("documents/merge", eve.Own()), std::nullopt);
}

}  // namespace
