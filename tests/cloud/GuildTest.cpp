#include <fmt/format.h>

#include "cloud/CloudFixture.h"

namespace {

/// Ann founded the guild and Bob joined it. Cy has applied. Eve is the admin of another.
class Guilds : public CloudFixture {
protected:
    Guilds() {
        bob.Call("sendGuildApplication", {{"guildId", guild}});
        cy.Call("sendGuildApplication", {{"guildId", guild}});
        ann.Call("replyGuildApplication", Reply("bob", true));
    }

    static Json Reply(const char* uid, bool isAccept) { return {{"memberId", uid}, {"isAccept", isAccept}}; }
    static Json Role(const char* uid, const char* role) { return {{"memberId", uid}, {"role", role}}; }
    Json Info() const { return eve.Send("documents/get", {{"collection", "UserGuild"}, {"id", guild}})["fields"]; }
    Query Members() const { return Query("User").WhereEqualTo("guild", guild); }
    Query Applications() const { return Query("GuildApplication").WhereEqualTo("guildId", guild); }
    Query Channel() const { return Query("UserChat").WhereEqualTo("Channel", guild).OrderByDescending("Timestamp"); }

    Json Message(const std::string& text) const {
        return {{"collection", "UserChat"},
                {"fields", {{"Channel", guild}, {"Uid", "eve"}, {"Message", text}, {"Timestamp", 1}}}};
    }

    const Client ann = Player("ann"), bob = Player("bob"), cy = Player("cy"), eve = Player("eve");
    const Json guild = ann.Call("createGuild", {{"name", "Oaks"}, {"description", "Sturdy"}})["guildId"];
    const Json otherGuild = eve.Call("createGuild", {{"name", "Elms"}})["guildId"];
};

TEST_F(Guilds, MembersSeeEachOthersNamesAndTheApplications) {
    ann.Save({{"gameData", {{"level", 9}}}, {"country", "NO"}});
    ann.Call("updateGuildInfo", {{"name", "Old Oaks"}, {"avatar", "Avatar 1"}});

    EXPECT_EQ(Info(), Json::parse(R"({"name":"Old Oaks","description":"Sturdy",
        "members":[{"uid":"ann","role":"admin"},{"uid":"bob","role":"member"}],"avatar":"Avatar 1"})"));
    EXPECT_EQ(bob.Find(Members())[0], Json({{"firebaseUserId", "ann"}, {"displayName", "ann"}, {"guild", guild}}));
    EXPECT_EQ(Each(bob.Find(Applications()), "moreInfo"), Json::parse(R"([{"displayName":"cy"}])"));

    ann.Call("replyGuildApplication", Reply("cy", false));
    EXPECT_EQ(ann.Find(Applications()), List({}));
    EXPECT_FALSE(cy.Load().contains("guild"));
}

TEST_F(Guilds, EveryForbiddenCallIsRefusedAndChangesNothing) {
    const Json before = Info();
    const std::tuple<const Client&, const char*, Json, Cloud::Status> calls[] = {
        {bob, "replyGuildApplication", Reply("cy", true), Denied},
        {cy, "replyGuildApplication", Reply("cy", true), Denied},
        {eve, "replyGuildApplication", Reply("cy", true), NotFound},
        {ann, "replyGuildApplication", Reply("eve", true), NotFound},
        {ann, "replyGuildApplication", {{"memberId", "cy"}, {"isAccept", "yes"}}, Invalid},
        {bob, "updateGuildMemberRole", Role("bob", "admin"), Denied},
        {eve, "updateGuildMemberRole", Role("bob", "admin"), NotFound},
        {ann, "updateGuildMemberRole", Role("bob", "king"), Invalid},
        {ann, "updateGuildMemberRole", Role("ann", "member"), Conflict},
        {bob, "updateGuildInfo", {{"name", "Mine"}}, Denied},
        {ann, "updateGuildInfo", {{"members", Json::array()}}, Denied},
        {ann, "updateGuildInfo", {{"name", ""}}, Invalid},
        {ann, "updateGuildInfo", {{"avatar", std::string(5000, 'x')}}, TooLarge},
        {bob, "kickGuildMember", {{"memberId", "ann"}}, Denied},
        {eve, "kickGuildMember", {{"memberId", "bob"}}, NotFound},
        {ann, "kickGuildMember", {{"memberId", "ann"}}, Invalid},
        {bob, "createGuild", {{"name", "Second"}}, Conflict},
        {cy, "createGuild", {{"name", "Press gang"}, {"members", Info()["members"]}}, Denied},
        {eve, "sendGuildApplication", {{"guildId", guild}}, Conflict},
        {cy, "sendGuildApplication", {{"guildId", "nowhere"}}, NotFound},
        {cy, "leaveGuild", Json::object(), Denied},
    };
    for (const auto& [caller, function, arguments, status] : calls) {
        const std::string operation = std::string("functions/") + function;
        EXPECT_EQ(caller.Refusal(operation, arguments), status) << caller.uid << " " << function << " " << arguments;
        EXPECT_EQ(Client{&backend}.Refusal(operation, arguments), Unauthenticated) << function;
    }
    for (const Client& outsider : {cy, eve}) {
        for (const Query& query : {Members(), Applications(), Channel()})
            EXPECT_EQ(outsider.Refusal("documents/query", query.ToJson()), Denied) << query.collection;
        EXPECT_EQ(outsider.Refusal("documents/add", Message("Hello")), Denied);
    }
    EXPECT_EQ(Info(), before);
    EXPECT_EQ(Each(ann.Find(Applications()), "uid"), List({"cy"}));
}

TEST_F(Guilds, JoiningOneGuildWithdrawsTheOtherApplications) {
    cy.Call("sendGuildApplication", {{"guildId", otherGuild}});
    eve.Call("replyGuildApplication", Reply("cy", true));

    EXPECT_EQ(ann.Refusal("functions/replyGuildApplication", Reply("cy", true)), NotFound);
    EXPECT_EQ(cy.Load()["guild"], otherGuild);
}

TEST_F(Guilds, APromotedMemberCanKickAndTheKickedLoseTheChannel) {
    ann.Call("updateGuildMemberRole", Role("bob", "Admin"));
    bob.Call("kickGuildMember", {{"memberId", "ann"}});

    EXPECT_EQ(Each(Info()["members"], "uid"), List({"bob"}));
    EXPECT_FALSE(ann.Load().contains("guild"));
    EXPECT_EQ(ann.Refusal("documents/query", Channel().ToJson()), Denied);
}

TEST_F(Guilds, TheLastAdminIsSucceededAndTheLastMemberEndsTheGuild) {
    ann.Call("leaveGuild");
    EXPECT_EQ(Info()["members"], Json::parse(R"([{"uid":"bob","role":"admin"}])"));

    bob.Call("leaveGuild");
    EXPECT_EQ(Info(), nullptr);
    EXPECT_FALSE(bob.Load().contains("guild"));
}

TEST_F(Guilds, TheServerSignsAndDatesMessagesAndHidesTheExpired) {
    const std::int64_t start = now;
    const Json first = {{"collection", "UserChat"}, {"id", ann.Send("documents/add", Message("one"))["id"]}};
    ++now;
    bob.Send("documents/add", Message("two"));
    ann.Send("documents/add", Message("three"));

    EXPECT_EQ(bob.Refusal("documents/delete", first), Denied);
    EXPECT_EQ(Each(bob.Find(Channel().Limit(2)), "Message"), List({"three", "two"}));
    EXPECT_EQ(bob.Find(Channel())[2], Json({{"Channel", guild},
                                            {"Uid", "ann"},
                                            {"Message", "one"},
                                            {"Timestamp", start},
                                            {"ExpirationTimestamp", start + 3 * day}}));

    now = start + 3 * day - 1;
    Client later = bob;
    later.SignInAsGuest("bob");
    EXPECT_EQ(later.Find(Channel()).size(), 3);
    ++now;
    EXPECT_EQ(Each(later.Find(Channel()), "Message"), List({"three", "two"}));
}

TEST_F(Guilds, AMessageAQueryAndAGuildHaveTheirLimits) {
    EXPECT_EQ(ann.Refusal("documents/add", Message(std::string(2000, 'a'))), std::nullopt);
    EXPECT_EQ(ann.Refusal("documents/add", Message(std::string(2001, 'a'))), Invalid);
    for (int i = 0; i < 200; ++i) (i % 2 == 0 ? ann : bob).Send("documents/add", Message("more"));
    EXPECT_EQ(bob.Find(Channel()).size(), 200);
    EXPECT_EQ(bob.Find(Channel().Limit(1000)).size(), 200);

    // One address makes only so many accounts in a day, so the members come over a few days.
    Client admin = ann;
    for (int i = 2; i <= 100; ++i) {
        if (i % 30 == 0) {
            now += day;
            admin.SignInAsGuest("ann");
        }
        const Client member = Player(fmt::format("member{}", i));
        member.Call("sendGuildApplication", {{"guildId", guild}});
        const auto uid = fmt::format("member{}", i);
        EXPECT_EQ(admin.Refusal("functions/replyGuildApplication", Reply(uid.c_str(), true)),
                  i < 100 ? std::nullopt : std::optional(Conflict))
            << i;
    }
    EXPECT_EQ(admin.Send("documents/get", {{"collection", "UserGuild"}, {"id", guild}})["fields"]["members"].size(),
              100);
}

}  // namespace
