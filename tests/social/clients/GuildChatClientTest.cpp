/*
 * Plays guild and chat clients against the cloud as several users in turn, switching the signed-in
 * user with Become. Guild calls take a page that receives their answer, and the page files it
 * under the callback's name; a test then waits for that name and takes the answer out. The same
 * page listens to the chats and writes their events down as short lines, so order can be checked
 * as well as content. A guild must exist, and the user belong to it, before its channel can be
 * followed.
 */
#include "social/chat/ChatManager.h"
#include "social/chat/CloudDocumentChat.h"
#include "social/clients/SocialClientPlay.h"
#include "social/core/Logger.h"
#include "social/signin/Utils.h"

namespace {

using namespace SocialServices;
using namespace SocialServices::Guild;
using namespace SocialServices::Chat;

/// Keeps every guild answer by its slot's name, and the chat's events in order.
struct Page : Engine::Component, IGuild, IChatListener {
    struct Answer {
        bool isFaulted = false;
        std::string error;
        Json result;
    };

    void Note(const std::string& slot, bool isFaulted, const Guild::Error& error, const Json& result) {
        // A later answer in the same slot replaces the earlier one, and an answer without an error
        // is kept with an empty text.
        answers[slot] = {isFaulted, error ? error->what() : "", result};
    }
    // The slot text must equal the name a test passes to Heard, or that wait finds nothing. The
    // same holds for the overrides that follow.
    void OnSearchGuild(bool f, const Guild::Error& e, const Json& r) override { Note("OnSearchGuild", f, e, r); }
    void OnCreateGuild(bool f, const Guild::Error& e, const Json& r) override { Note("OnCreateGuild", f, e, r); }
    void OnLoadGuildInfo(bool f, const Guild::Error& e, const Json& r) override { Note("OnLoadGuildInfo", f, e, r); }
    void OnLoadGuildList(bool f, const Guild::Error& e, const Json& r) override { Note("OnLoadGuildList", f, e, r); }
    void OnLoadGuildMembers(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnLoadGuildMembers", f, e, r);
    }
    void OnLoadGuildApplication(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnLoadGuildApplication", f, e, r);
    }
    void OnSendGuildApplication(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnSendGuildApplication", f, e, r);
    }
    void OnAcceptGuildApplication(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnAcceptGuildApplication", f, e, r);
    }
    void OnDenyGuildApplication(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnDenyGuildApplication", f, e, r);
    }
    void OnSendGuildInvitation(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnSendGuildInvitation", f, e, r);
    }
    void OnAcceptGuildInvitation(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnAcceptGuildInvitation", f, e, r);
    }
    void OnDenyGuildInvitation(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnDenyGuildInvitation", f, e, r);
    }
    void OnUpdateGuildMemberRole(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnUpdateGuildMemberRole", f, e, r);
    }
    void OnUpdateGuildInfo(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnUpdateGuildInfo", f, e, r);
    }
    void OnKickGuildMember(bool f, const Guild::Error& e, const Json& r) override {
        Note("OnKickGuildMember", f, e, r);
    }
    void OnLeaveGuild(bool f, const Guild::Error& e, const Json& r) override { Note("OnLeaveGuild", f, e, r); }

    void OnConnected() override { events.push_back("connected"); }
    void OnDisconnected() override { events.push_back("disconnected"); }
    void OnGetPublicMessages(const std::string& channel, const std::vector<ChatMessage>& messages) override {
        // Guild ids are made by the service, so the line keeps three characters of the channel:
        // "Hi" on "oaks" is noted as "messages oak Hi". An empty batch is noted too, with nothing
        // after the channel.
        std::string line = "messages " + channel.substr(0, 3);
        for (const ChatMessage& message : messages) line += " " + message.Message();
        events.push_back(line);
        // Holds the latest batch alone, not all messages so far.
        last = messages;
    }
    void OnGetPrivateMessage(const ChatMessage&) override {}
    void OnListened(const std::vector<std::string>& channels, const std::vector<bool>&) override {
        events.push_back("listened " + std::to_string(channels.size()));
    }
    void OnIgnored(const std::vector<std::string>& channels) override {
        events.push_back("ignored " + std::to_string(channels.size()));
    }
    void OnUserListened(const std::string&, const std::string&) override {}
    void OnUserIgnored(const std::string&, const std::string&) override {}
    void OnStatusUpdate(const std::string&, int, bool, const Json&) override {}
    void OnChatStateChange(ChatState state) override { events.push_back(NameOf(state)); }

    std::map<std::string, Answer> answers;
    std::vector<std::string> events;
    std::vector<ChatMessage> last;
};

class GuildClient : public SocialClientPlay {
protected:
    /// Waits for the answer in that slot.
    Page::Answer Heard(const std::string& slot) {
        WaitUntil([&] { return page.answers.contains(slot); });
        Wait(1.1);  // Past the throttle, for the next change.
        // Empties every slot, not just this one, so an old answer cannot satisfy the next wait.
        // Answers that arrived meanwhile in other slots are dropped with it.
        return std::exchange(page.answers, {})[slot];
    }

    std::string GuildOfDocument() const { return JsonRead::String(*UserManager::I()->CurrentUser, "guild"); }

    Page& page = Engine::Scene::Create("Page").Add<Page>();
    // Bound after the base class is constructed, so the manager must already exist by then.
    GuildManager& guilds = *GuildManager::I();
};

TEST_F(GuildClient, AGuildIsCreatedJoinedChattedInAndLeft) {
    // Signs in as bob first just to learn his id, which ann needs later to accept him.
    Become("bob");
    const std::string bob = Uid();
    Become("ann");
    guilds.Create({{"name", "Oaks"}, {"description", "Sturdy"}}, &page);
    const std::string guildId = Heard("OnCreateGuild").result["guildId"];

    Become("bob");
    guilds.Search("name", "O", 10, &page);
    EXPECT_EQ(Heard("OnSearchGuild").result[0]["fields"]["name"], "Oaks");
    guilds.SendApplication(guildId, &page);
    EXPECT_FALSE(Heard("OnSendGuildApplication").isFaulted);
    // Having applied does not make bob a member, so he is still refused the list of applications.
    guilds.LoadApplications(&page);
    EXPECT_EQ(Heard("OnLoadGuildApplication").error, "User has no guild.");

    Become("ann");
    guilds.LoadApplications(&page);
    const Json applications = Heard("OnLoadGuildApplication").result;
    ASSERT_EQ(applications.size(), 1);
    EXPECT_EQ(GuildApplication::From(applications[0]).moreInfo["displayName"], "bob");
    // The flag chooses the slot as well as the outcome: true is answered in
    // OnAcceptGuildApplication, false in OnDenyGuildApplication.
    guilds.ReplyApplication(bob, true, &page);
    EXPECT_FALSE(Heard("OnAcceptGuildApplication").isFaulted);
    // A limit of -1 brings all members, here the founder and bob, whereas 0 is a real limit and
    // brings an empty array.
    guilds.LoadMembers(GuildOfDocument(), -1, &page);
    EXPECT_EQ(Heard("OnLoadGuildMembers").result.size(), 2);

    CloudDocumentChat chat;
    chat.SetListener(&page);
    chat.Initialize(nullptr);
    chat.Connect();
    chat.Listen({guildId}, 100);
    chat.SendPublicMessage(ChatMessage(guildId, "forged", "Welcome, Bob"));
    // The query first reports an empty channel, so waiting for a size of one passes over that
    // batch to the message itself.
    WaitUntil([&] { return page.last.size() == 1; }, 5);
    EXPECT_EQ(page.last[0].Uid(), Uid()) << "the server signs the message";
    EXPECT_EQ(page.last[0].ExpirationTimestamp() - page.last[0].Timestamp(), ChatMessage::lifetime);
    // "ignored 1" precedes "listened 1" although nothing was followed before: Listen drops the
    // channels it is given before it follows them, so calling it again does not double the query.
    EXPECT_THAT(page.events, testing::ElementsAre("ConnectedToFrontEnd", "connected", "ignored 1", "listened 1",
                                                  "messages " + guildId.substr(0, 3),
                                                  "messages " + guildId.substr(0, 3) + " Welcome, Bob"));

    // Leaving the guild closes the channel to her, and the live query ends with the server's refusal.
    page.events.clear();
    guilds.Leave(&page);
    EXPECT_FALSE(Heard("OnLeaveGuild").isFaulted);
    // The refusal reaches the live query on its own, apart from the answer to Leave, so it is
    // waited for separately. The chat itself stays connected, hence no disconnect event below.
    WaitUntil([&] { return !chat.IsListening(guildId); }, 5);
    EXPECT_THAT(page.events, testing::ElementsAre("ignored 1"));

    Become("bob");
    guilds.LoadInfo(&page);
    const GuildInfo info = GuildInfo::From(Heard("OnLoadGuildInfo").result);
    ASSERT_EQ(info.members.size(), 1);
    EXPECT_EQ(info.members[0].uid, bob);
    EXPECT_TRUE(info.members[0].IsAdmin()) << "the last admin left, so the member took over";
}

TEST_F(GuildClient, WithoutAGuildNothingIsAskedAndForbiddenChangesAreRefused) {
    Become("eve");
    // First with no "guild" in her document, then with an empty one.
    for (const bool isEmpty : {false, true}) {
        if (isEmpty) UserManager::I()->UpdateCurrentUser({{"guild", ""}});
        guilds.LoadInfo(&page);
        EXPECT_EQ(page.answers["OnLoadGuildInfo"].error, "User has no guild.") << "answered inside the call";
        guilds.LoadApplications(&page);
        EXPECT_EQ(page.answers["OnLoadGuildApplication"].error, "User has no guild.");
        guilds.LoadMembers(JsonRead::String(*UserManager::I()->CurrentUser, "guild"), -1, &page);
        EXPECT_EQ(page.answers["OnLoadGuildMembers"].error, "User has no guild.");
        // Starts as true, so the false checked next can only have come from the callback, which
        // has to run before HasGuild returns.
        bool hasGuild = true;
        guilds.HasGuild([&](bool answer) { hasGuild = answer; });
        EXPECT_FALSE(hasGuild);
    }

    // Unlike the loads above, these changes are waited for, and their refusal comes back as a
    // fault.
    guilds.KickMember("ann", &page);
    EXPECT_TRUE(Heard("OnKickGuildMember").isFaulted);
    guilds.ReplyApplication("ann", false, &page);
    const auto denied = Heard("OnDenyGuildApplication");
    EXPECT_TRUE(denied.isFaulted);
    // A refused change carries a null result, so look at isFaulted before reading fields from it.
    EXPECT_TRUE(denied.result.is_null());
    guilds.Leave(&page);
    EXPECT_TRUE(Heard("OnLeaveGuild").isFaulted);
}

TEST_F(GuildClient, SigningOutEndsTheChatAndASecondInitializeStopsTheOldQueries) {
    Become("ann");
    guilds.Create({{"name", "Oaks"}}, &page);
    const std::string guildId = Heard("OnCreateGuild").result["guildId"];

    CloudDocumentChat chat;
    chat.SetListener(&page);
    chat.Initialize(nullptr);
    // Listening needs Initialize but not Connect, which this test never calls.
    chat.Listen({guildId}, 10);
    page.events.clear();
    // Initializing again ends the running query and tells the listener so. The channel is not
    // taken up again by itself, which is why Listen is repeated below.
    chat.Initialize(nullptr);
    EXPECT_THAT(page.events, testing::ElementsAre("ignored 1"));

    chat.Listen({guildId}, 10);
    LoginManager::I()->SignOut();
    // Cleared after the sign-out, so the check covers what Disconnect reports by itself: first the
    // channel dropped, then the new state, then the disconnection.
    page.events.clear();
    chat.Disconnect();
    EXPECT_THAT(page.events, testing::ElementsAre("ignored 1", "Disconnected", "disconnected"));
}

TEST_F(GuildClient, ListsComeInTheAskedOrderAndAGuildThatIsGoneFailsToLoad) {
    const auto names = [](const Json& documents) {
        std::vector<std::string> found;
        for (const Json& document : documents) found.push_back(GuildInfo::From(document).name);
        return found;
    };
    // Founded in an order that is neither rising nor falling by name, so no list below can pass by
    // merely keeping the order of creation.
    for (const char* founder : {"Birch", "Ash", "Cedar"}) {
        Become(founder);
        guilds.Create({{"name", founder}}, &page);
        EXPECT_FALSE(Heard("OnCreateGuild").isFaulted);
    }
    // The value is a starting point in the sorted names, not a prefix: "B" brings Birch and also
    // Cedar, while Ash sorts before it and is left out.
    guilds.Search("name", "B", 10, &page);
    EXPECT_THAT(names(Heard("OnSearchGuild").result), testing::ElementsAre("Birch", "Cedar"));
    // True sorts upwards, and the limit cuts after sorting, so Cedar is the one that falls away.
    guilds.LoadGuildList(2, "name", true, &page);
    EXPECT_THAT(names(Heard("OnLoadGuildList").result), testing::ElementsAre("Ash", "Birch"));
    guilds.LoadGuildList(10, "name", false, &page);
    EXPECT_THAT(names(Heard("OnLoadGuildList").result), testing::ElementsAre("Cedar", "Birch", "Ash"));

    Become("Cedar");
    guilds.LoadMembers(GuildOfDocument(), 0, &page);
    EXPECT_EQ(Heard("OnLoadGuildMembers").result, Json::array());
    guilds.LoadMembers(GuildOfDocument(), -1, &page);
    EXPECT_EQ(Heard("OnLoadGuildMembers").result.size(), 1);

    // Her copy of the user document still names the guild that went with its last member.
    guilds.Leave(&page);
    EXPECT_FALSE(Heard("OnLeaveGuild").isFaulted);
    guilds.LoadInfo(&page);
    const auto gone = Heard("OnLoadGuildInfo");
    EXPECT_TRUE(gone.isFaulted);
    // A different error from "User has no guild.", which is given when the document names none.
    // Here it does name one, so the load is tried and fails.
    EXPECT_EQ(gone.error, "Load guild failed.");
}

// Until it may, neither chat does anything but say so in the log.
TEST_F(GuildClient, AChatThatIsNotReadyOnlySaysSoInTheLog) {
    // The checks below read the log, so informational lines are switched on before either chat is
    // used.
    Engine::Scene::Find<Logger>()->Setting->EnableInfoLog = true;
    CloudDocumentChat documents;
    RealtimeChat realtime;
    for (IChat* chat : std::initializer_list<IChat*>{&documents, &realtime}) {
        chat->SetListener(&page);
        chat->Listen({"oaks"}, 10);
        chat->StopListening(std::nullopt);
        EXPECT_FALSE(chat->IsListening("oaks"));
        chat->SendPrivateMessage(ChatMessage("oaks", "ann", "Psst"));
    }
    realtime.Connect();
    // A chat that is not ready reports nothing to its listener; the log is the one place where the
    // refused calls show.
    EXPECT_TRUE(page.events.empty());
    const std::vector<std::string> logged = Logged();
    // These totals follow from the calls made above, so another call in the loop can change them.
    EXPECT_EQ(std::ranges::count(logged, "CloudDocumentChat: initialise the document chat first."), 3);
    EXPECT_EQ(std::ranges::count(logged, "RealtimeChat: enable the realtime chat in the developers' tools first."), 5);
    EXPECT_THAT(logged, testing::Contains("RealtimeChat: sign in to the cloud first."));

    // What the service would report reaches the listener, one message for each sender.
    realtime.OnGetMessages("oaks", {"ann", "bob"}, {"Hi"});
    // The senders decide how many messages are made. With two senders and one text, the second
    // message is still delivered, but empty.
    ASSERT_EQ(page.last.size(), 2);
    EXPECT_EQ(page.last[0].Message(), "Hi");
    EXPECT_EQ(page.last[1].Uid(), "bob");
    EXPECT_EQ(page.last[1].Message(), "");
    EXPECT_EQ(page.last[1].Channel(), "oaks");
    // The report carries no time, so each message is stamped with the current one.
    EXPECT_EQ(page.last[1].Timestamp(), Utils::CurrentTime());
}

TEST_F(GuildClient, AnUnknownChatTypeMakesNoClient) {
    Engine::Object& object = Engine::Scene::Create("Chat");
    // Kept inactive while the component is added, so that the manager does not start with its
    // default type before the unknown one is set.
    object.SetActive(false);
    auto& manager = object.Add<ChatManager>();
    manager._chatType = static_cast<ChatType>(2);
    object.SetActive(true);
    Step();
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Chat type not exist")));
    // An unknown type is logged and not thrown, so users of the manager must expect a null client.
    EXPECT_EQ(manager.Client(), nullptr);
}

}  // namespace
