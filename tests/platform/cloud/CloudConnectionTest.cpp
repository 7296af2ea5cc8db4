/*
 * Runs the client side of the cloud services against a real backend, first one device at a time
 * and then two devices that share a server. Requests return tasks that make progress only when
 * simulated time advances and the devices are pumped, which Wait does and Done wraps for a single
 * request. All devices use the same folder, so clearing the list and connecting again acts as a
 * relaunch over the kept data. Outcomes lets a test make a service fail, lag or stay silent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cloud/Backend.h"
#include "cloud/http/HttpServer.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/sandbox/Outcomes.h"
#include "support/TempFolder.h"

namespace {

using namespace Platform;
using Cloud::Status;
using testing::ElementsAre;

class CloudServices : public testing::Test {
protected:
    /// One more device, or a relaunch after `devices.clear()`.
    CloudConnection& Connect(const std::string& url = {}, std::optional<Json> remote = {}) {
        // The devices live in a std::list because callers keep references to them, and adding to a
        // list does not move the elements already there.
        return devices.emplace_back(CloudOptions{folder.Path(), url, remote, true});
    }

    void Wait(double seconds) {
        constexpr double frame = 1.0 / 60;
        for (double time = 0; time < seconds; time += frame) {
            Engine::Time::Advance(frame);
            for (CloudConnection& device : devices) device.Pump();
        }
    }

    // A task that is complete as soon as it is returned fails here, so callers can rely on results
    // arriving in a later pump. The short wait does not ensure completion: a slow or silent
    // service is still pending afterwards.
    template <class T>
    Task<T> Done(Task<T> task) {
        EXPECT_FALSE(task.IsCompleted());
        Wait(0.1);
        return task;
    }

    // Signs in the way a guest does: a function issues a token for the given id, and that token is
    // exchanged for a session. The resulting user id is the guest id.
    std::string SignIn(CloudConnection& device, const std::string& guestId) {
        const Json token = Done(device.CallFunction("generateAccessToken", {{"uid", guestId}})).Result();
        return Done(device.Auth().SignInWithCustomToken(token["accessToken"])).Result().userId;
    }

    TempFolder folder;
    std::list<CloudConnection> devices;
};

TEST_F(CloudServices, RemoteValuesCountOnceActivatedAndOutlastAFailedFetch) {
    const Json defaults = {{"Spacing", 100.0f}, {"Price", 100}, {"Timer", true}, {"Limit", 1}};
    RemoteValues& first = Connect("", Json{{"Spacing", "45.9"}, {"Price", "dear"}, {"Timer", "FALSE"}}).Remote();
    Done(first.SetDefaults(defaults));
    ASSERT_TRUE(Done(first.Fetch()).Succeeded());
    // The fetched 45.9 is held back until Activate, so the default still shows.
    EXPECT_EQ(first.GetLong("Spacing"), 100);

    EXPECT_TRUE(first.Activate());
    // A fraction is cut off, 45.9 becoming 45. "dear" is no number and falls back to the default,
    // as does "Limit", which has no remote value, and "FALSE" is read regardless of case.
    EXPECT_EQ(first.GetLong("Spacing"), 45);
    EXPECT_EQ(first.GetLong("Price"), 100);
    EXPECT_EQ(first.GetLong("Limit"), 1);
    EXPECT_FALSE(first.GetBool("Timer"));
    EXPECT_EQ(first.GetString("Unknown"), "");

    // This ends the first device, so the reference called first is dead from here on.
    devices.clear();
    Engine::Device::SetReachability(Engine::Device::Network::None);
    CloudConnection& second = Connect();
    EXPECT_TRUE(Done(second.CheckReadiness()).Succeeded());
    EXPECT_TRUE(Done(second.Remote().Fetch()).IsFaulted());
    EXPECT_FALSE(second.Remote().Activate());
    // The new device was given neither remote values nor defaults, so 45 can only come from what
    // the first one activated and stored.
    EXPECT_EQ(second.Remote().GetLong("Spacing"), 45);
}

TEST_F(CloudServices, TheSwitchboardFailsDelaysOrSilencesAServiceButEveryRequestEnds) {
    CloudConnection& cloud = Connect();
    Outcomes::Set("cloud", "fail");
    Outcomes::Set("remote", "slow");
    Outcomes::Set("auth", "silent");
    // Both requests start before any waiting, so the waits below count for the two of them
    // together.
    const auto slow = cloud.Remote().Fetch();
    const auto silent = cloud.Auth().SignInAnonymously();

    EXPECT_TRUE(Done(cloud.CheckReadiness()).IsFaulted());
    // The web service was not switched, so it still answers while the others fail or hang.
    EXPECT_EQ(Json::parse(Done(cloud.Web().Get("/json?key=k")).Result().body)["query"], "127.0.0.1");
    EXPECT_FALSE(slow.IsCompleted());
    Wait(Outcomes::slowSeconds);
    EXPECT_TRUE(slow.Succeeded());
    EXPECT_FALSE(silent.IsCompleted());
    // A service that never answers must still end its request, so the client's own time limit has
    // to fall within this wait.
    Wait(10);
    EXPECT_EQ(silent.Error().status, Status::TimedOut);

    // Unknown services and unknown outcomes are refused, so a misspelt switch cannot pass
    // unnoticed.
    EXPECT_THROW(Outcomes::Set("weather", "ok"), std::invalid_argument);
    EXPECT_THROW(Outcomes::Set("auth", "maybe"), std::invalid_argument);
}

TEST_F(CloudServices, ASignInThatASignOutOvertakesChangesNothing) {
    Authentication& auth = Connect().Auth();
    const auto signIn = auth.SignInAnonymously();
    // No pump has run yet, so the sign-in is still under way when the sign-out overtakes it. It
    // must end as canceled and not bring a user back.
    auth.SignOut();

    EXPECT_TRUE(Done(signIn).IsCanceled());
    EXPECT_FALSE(auth.CurrentUser());
    EXPECT_TRUE(Done(auth.GetIdToken()).IsFaulted());
}

TEST_F(CloudServices, AnExpiredTokenIsRenewedUnnoticedButADeletedAccountIsSignedOut) {
    CloudConnection& cloud = Connect();
    const std::string uid = SignIn(cloud, "ann");
    // A document that does not exist is a successful answer with no value, not an error.
    EXPECT_EQ(Done(cloud.Documents().Get("User", uid)).Result(), std::nullopt);

    const std::string token = Done(cloud.Auth().GetIdToken()).Result();
    // Two hours pass on the wall clock alone, which leaves the token expired without running any
    // frames.
    Engine::WallClock::Skip(2 * 3600);
    // Three requests go out with the expired token. Reading 2 shows that the renewal lost neither
    // write and kept them in order.
    cloud.Documents().Merge("User", uid, {{"level", 1}});
    cloud.Documents().Merge("User", uid, {{"level", 2}});
    EXPECT_EQ(Done(cloud.Documents().Get("User", uid)).Result()->fields["level"], 2);
    EXPECT_NE(Done(cloud.Auth().GetIdToken()).Result(), token);

    Done(cloud.CallFunction("deleteAccount")).Result();
    // A token can be renewed but a deleted account cannot, so the request fails and the client
    // drops its user.
    EXPECT_EQ(Done(cloud.Documents().Get("User", uid)).Error().status, Status::Unauthenticated);
    EXPECT_FALSE(cloud.Auth().CurrentUser());
}

TEST_F(CloudServices, AWriteMadeJustBeforeQuittingIsKeptAndADamagedDatabaseIsSetAside) {
    SignIn(Connect(), "ann");
    // Nothing is pumped between the write and the shutdown, so closing the device has to finish
    // the write.
    devices.back().Documents().Merge("User", "ann", {{"level", 7}});
    devices.clear();
    SignIn(Connect(), "ann");
    EXPECT_EQ(Done(devices.back().Documents().Get("User", "ann")).Result()->fields["level"], 7);
    devices.clear();

    // The devices are gone before the file is overwritten, so none of them has it in use. 4096
    // letters are no database.
    Engine::Files::WriteAtomically(folder.Path() / "cloud" / Cloud::Backend::databaseName, std::string(4096, 'x'));
    EXPECT_EQ(SignIn(Connect(), "ann"), "ann");
    devices.clear();
    // The folder holds the new database and the damaged one that was set aside.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "cloud"), {}), 2);
}

/// Devices that share a server.
class SharedCloud : public CloudServices {
protected:
    // The list belongs to the base class and would outlive the server and backend declared below.
    // Clearing it here disconnects the devices while both are still there.
    ~SharedCloud() override { devices.clear(); }

    Cloud::Backend backend{{.dataFolder = folder.Path() / "server"}};
    Cloud::HttpServer server{backend, {}};
    CloudConnection& ann = Connect(server.Address());
    CloudConnection& bob = Connect(server.Address());
};

TEST_F(SharedCloud, AnIdentityLinkedOnOneDeviceSignsInOnTheOther) {
    SignIn(ann, "ann");
    const Credential credential{Cloud::Provider::facebook, Done(ann.Identities().SignIn("Ann", "word")).Result().token};
    Done(ann.Auth().LinkWithCredential(credential)).Result();
    Done(ann.Auth().UpdateDisplayName("Annie")).Result();

    EXPECT_EQ(Done(bob.Identities().SignIn("Ann", "wrong")).Error().status, Status::Denied);
    // The same token served for linking on Ann's device, so linking must not use it up. Bob's
    // device ends up in Ann's account, not in a new one.
    EXPECT_EQ(Done(bob.Auth().SignInWithCredential(credential)).Result().userId, "ann");
    EXPECT_EQ(bob.Auth().CurrentUser()->displayName, "Annie");
}

TEST_F(SharedCloud, AListenerHearsEachChangeOnceOutlastsAnOutageAndEndsWithAKickOrASignOut) {
    SignIn(ann, "ann");
    SignIn(bob, "bob");
    // Bob has to be a member before he can follow the guild's chat, and it is his removal that
    // ends his listener later.
    const Json guild = Done(ann.CallFunction("createGuild", {{"name", "Oaks"}})).Result()["guildId"];
    Done(bob.CallFunction("sendGuildApplication", {{"guildId", guild}}));
    Done(ann.CallFunction("replyGuildApplication", {{"memberId", "bob"}, {"isAccept", true}}));
    const auto say = [&] {
        Done(ann.Documents().Add("UserChat", {{"Channel", guild}, {"Message", "Hello"}})).Result();
    };

    // The callbacks write to these lists by reference. They are declared before the listeners, so
    // they are destroyed after them.
    std::vector<std::size_t> heard;
    std::vector<std::string> ended;
    const Query channel = Query("UserChat").WhereEqualTo("Channel", guild);
    const auto hear = [&](const std::vector<Document>& messages) { heard.push_back(messages.size()); };
    const auto bobs = bob.Documents().Listen(channel, hear, [&] { ended.push_back("bob"); });
    const auto anns = ann.Documents().Listen(channel, {}, [&] { ended.push_back("ann"); });
    // This listener is reset before it hears anything. If it were still live, its reports would
    // show up as extra entries in heard.
    bob.Documents().Listen(channel, hear).Reset();
    Wait(2);
    say();
    Outcomes::Set("documents", "fail");
    Wait(2);
    Outcomes::Set("documents", "ok");
    Wait(2);
    // The 0 is the first report on the empty channel and the 1 follows the message. The outage in
    // between must not cause the same state to be reported again.
    EXPECT_THAT(heard, ElementsAre(0, 1));

    Done(ann.CallFunction("kickGuildMember", {{"memberId", "bob"}}));
    say();
    Wait(2);
    ann.Auth().SignOut();
    Wait(2);
    // The second message was sent after the kick, so a 2 here would mean that Bob still reads the
    // chat.
    EXPECT_THAT(heard, ElementsAre(0, 1));
    EXPECT_THAT(ended, ElementsAre("bob", "ann"));
}

TEST_F(SharedCloud, WebRequestsTellAnErrorPageFromNoAnswerAndNeverRepeatTheAddress) {
    EXPECT_EQ(Json::parse(Done(ann.Web().Get("/json?key=k")).Result().body)["query"], "127.0.0.1");
    // A server that answers with an error page still counts as a result with a status. Only a
    // request without an answer ends in an error.
    EXPECT_EQ(Done(ann.Web().Get(server.Address() + "/missing")).Result().status, 404);
    // The query can carry a key, so the text of an error must leave it out.
    for (const char* url : {"http://127.0.0.1:1/json?key=hidden", "http://example.org/json?key=hidden"})
        EXPECT_THAT(Done(ann.Web().Get(url)).Error().what(), testing::Not(testing::HasSubstr("hidden")));
}

}  // namespace
