#include <thread>

#include "cloud/CloudFixture.h"

namespace {

using Documents = CloudFixture;

TEST_F(Documents, AMergeGoesKeyByKeyAndKeepsOrderAndWholeIntegers) {
    const Client ann = Player("ann");
    ann.Save(Json::parse(R"({"gameData":{"level":3,"pass":"a","list":[1,2]},"loggedInTime":9007199254740993})"));
    ann.Save(Json::parse(R"({"gameData":{"coin":7,"level":4,"list":[3]},"guestUserId":"ann"})"));

    EXPECT_EQ(ann.Load().dump(), R"({"displayName":"ann","gameData":{"level":4,"pass":"a","list":[3],"coin":7},)"
                                 R"("loggedInTime":9007199254740993,"guestUserId":"ann"})");
}

TEST_F(Documents, AMergeOnAVersionThatHasMovedOnIsRefusedAndChangesNothing) {
    const Client ann = Player("ann");
    const auto read = [&] { return ann.Send("documents/get", ann.Own()); };
    const auto mergeOn = [&](const Json& version, const Json& fields) {
        Json arguments = ann.Own(fields);
        arguments["expectedVersion"] = version;
        return ann.Refusal("documents/merge", arguments);
    };

    const Json first = read()["version"];
    ASSERT_TRUE(first.is_string() && !first.get<std::string>().empty());
    EXPECT_EQ(mergeOn(first, {{"gameData", {{"coin", 450}}}}), std::nullopt);
    const Json second = read();
    EXPECT_NE(second["version"], first);

    // Another device's write landed since `first` was read.
    EXPECT_EQ(mergeOn(first, {{"gameData", {{"coin", 300}}}}), Conflict);
    EXPECT_EQ(read(), second);
    // So does one of the server's own: the guild is set in the document.
    ann.Call("createGuild", {{"name", "Oaks"}});
    EXPECT_EQ(mergeOn(second["version"], {{"country", "NO"}}), Conflict);
    EXPECT_FALSE(ann.Load().contains("country"));
    // Without a version a merge is taken as it always was.
    EXPECT_EQ(ann.Refusal("documents/merge", ann.Own({{"gameData", {{"coin", 300}}}})), std::nullopt);
    EXPECT_EQ(ann.Load()["gameData"]["coin"], 300);

    // A document that is not there has the empty version: a merge on it makes the document once.
    Client bob{&backend};
    bob.SignInAsGuest("bob");
    EXPECT_EQ(bob.Send("documents/get", bob.Own()), Json({{"fields", nullptr}, {"version", ""}}));
    Json create = bob.Own({{"displayName", "bob"}});
    create["expectedVersion"] = "";
    EXPECT_EQ(bob.Refusal("documents/merge", create), std::nullopt);
    EXPECT_EQ(bob.Refusal("documents/merge", create), Conflict);

    // A stranger is refused as before, whatever the version, and learns nothing of it.
    Json strangers = bob.Own({{"displayName", "eve"}});
    strangers["id"] = ann.uid;
    strangers["expectedVersion"] = read()["version"];
    EXPECT_EQ(bob.Refusal("documents/merge", strangers), Denied);
    EXPECT_EQ(mergeOn(7, {{"country", "NO"}}), Invalid);
}

TEST_F(Documents, AnOwnerCannotForgeWhatTheServerVouchesFor) {
    const Client ann = Player("ann");
    for (const char* field :
         {"firebaseUserId", "guestUserId", "anonymousUserId", "facebookUserId", "appleUserId", "guild"})
        EXPECT_EQ(ann.Refusal("documents/merge", ann.Own({{"country", "NO"}, {field, "bob"}})), Denied) << field;
    EXPECT_EQ(ann.Refusal("documents/merge", ann.Own({{"displayName", {{"not", "text"}}}})), Invalid);
    EXPECT_EQ(ann.Load(), Json({{"displayName", "ann"}}));

    const Json guild = ann.Call("createGuild", {{"name", "Oaks"}})["guildId"];
    ann.Send("documents/delete", ann.Own());
    EXPECT_EQ(ann.Load(), Json({{"guild", guild}}));
}

TEST_F(Documents, ADocumentCannotGrowWithoutBound) {
    const Client ann = Player("ann");
    const std::string half(Cloud::maxRequestBytes / 2, 'x');
    ann.Save({{"first", half}});

    EXPECT_EQ(ann.Refusal("documents/merge", ann.Own({{"second", half}})), TooLarge);
    EXPECT_FALSE(ann.Load().contains("second"));
}

TEST_F(Documents, WhatNoRuleAllowsIsDenied) {
    const Client eve = Player("eve");
    const std::pair<const char*, std::vector<std::string>> forbidden[] = {
        {"User", {"add", "query"}},
        {"UserGuild", {"add", "merge", "delete"}},
        {"LeaderboardTree", {"add", "merge", "delete"}},
        {"GuildApplication", {"add", "merge", "get", "delete", "query"}},
        {"UserChat", {"merge", "get", "query"}},
        {"UserLeaderboard", {"add", "merge", "get", "delete", "query"}},
        {"tokens", {"add", "merge", "get", "delete", "query"}},
    };
    for (const auto& [collection, operations] : forbidden) {
        const Json arguments = {{"collection", collection}, {"id", "eve"}, {"fields", Json::object()}};
        for (const std::string& operation : operations)
            EXPECT_EQ(eve.Refusal("documents/" + operation, arguments), Denied) << operation << " " << collection;
    }

    for (const Query& trawl : std::vector<Query>{
             Query("User").WhereGreaterThan("facebookUserId", ""),
             Query("User").WhereEqualTo("guild", ""),
             Query("User").WhereEqualTo("displayName", "ann"),
             Query("User").WhereEqualTo("facebookUserId", "1").WhereEqualTo("guild", "1"),
             Query("User").WhereEqualTo("facebookUserId", "1").OrderBy("appleUserId"),
         })
        EXPECT_EQ(eve.Refusal("documents/query", trawl.ToJson()), Denied) << trawl.ToJson();
}

TEST_F(Documents, QueryStepsFilterOrderAndLimit) {
    for (const char* name : {"Cedar", "Ash", "Douglas", "Birch"}) Player(name).Call("createGuild", {{"name", name}});
    const Client ann = Player("ann");
    const auto guilds = [] { return Query("UserGuild"); };

    const std::pair<Query, Json> cases[] = {
        {guilds(), List({"Cedar", "Ash", "Douglas", "Birch"})},
        {guilds().WhereEqualTo("name", "Ash"), List({"Ash"})},
        {guilds().WhereEqualTo("name", "' OR ''='"), List({})},
        {guilds().WhereGreaterThan("name", "Birch"), List({"Cedar", "Douglas"})},
        {guilds().WhereGreaterThanOrEqualTo("name", "Birch").Limit(2), List({"Birch", "Cedar"})},
        {guilds().OrderBy("name").Limit(3), List({"Ash", "Birch", "Cedar"})},
        {guilds().OrderByDescending("name").Limit(1), List({"Douglas"})},
        {guilds().Limit(0), List({})},
    };
    for (const auto& [query, names] : cases) EXPECT_EQ(Each(ann.Find(query), "name"), names) << query.ToJson();

    for (const Query& bad : {guilds().OrderBy("members"), guilds().OrderBy("name') --"), guilds().Limit(-1),
                             guilds().WhereEqualTo("name", Json::array())})
        EXPECT_EQ(ann.Refusal("documents/query", bad.ToJson()), Invalid) << bad.ToJson();
}

TEST_F(Documents, RefusedRequestsDoNotDisturbThoseThatShareTheirCommit) {
    constexpr int rounds = 30;
    std::vector<Client> players;
    for (int i = 0; i < 8; ++i) players.push_back(Player("p" + std::to_string(i)));
    const auto play = [](const Client& player) {
        for (int i = 0; i < rounds; ++i) {
            player.Save({{"log", {{std::to_string(i), i}}}});
            // Refused only after it has made the account.
            EXPECT_EQ(player.Refusal("functions/generateAccessToken", {{"uid", "new"}, {"installSecret", "short"}}),
                      Invalid);
        }
    };
    std::vector<std::jthread> threads;
    for (const Client& player : players) threads.emplace_back(play, player);
    threads.clear();

    Cloud::Backend reopened({.dataFolder = folder.Path(), .clock = [this] { return now; }});
    for (Client& player : players) {
        player.cloud = &reopened;
        EXPECT_EQ(player.Load()["log"].size(), rounds);
    }
    EXPECT_EQ(players[0].Refusal("functions/generateAccessToken", players[0].GuestRequest("new")), std::nullopt);
}

}  // namespace
