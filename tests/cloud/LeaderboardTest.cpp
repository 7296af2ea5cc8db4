/*
 * Checks, through clients' calls, that a pushed score lands in the world list and in the list of
 * the player's country. Push writes through a server function, Top reads the stored list for "all"
 * or for one country, and Around asks the server for a window of neighbours. The two ways of
 * reading are compared, so both must rank alike: from 0, highest value first, ties in the order of
 * their pushes.
 */
#include "cloud/CloudFixture.h"

namespace {

class Leaderboards : public CloudFixture {
protected:
    static void Push(const Client& player, std::int64_t value, const std::string& country = {}) {
        player.Call("pushLeaderboardData", {{"leaderboardId", "weekly"}, {"value", value}, {"filterValue", country}});
    }

    // When no tree matches the filter, the empty search result itself serves as the empty list.
    Json Top(const std::string& filter) const {
        const Json trees = viewer.Find(
            Query("LeaderboardTree").WhereEqualTo("leaderboardId", "weekly").WhereEqualTo("filterValue", filter));
        return trees.empty() ? trees : trees[0]["topItems"];
    }

    Json Around(const std::string& uid, int count, bool filtered = false) const {
        return viewer.Call(
            "getAroundPlayers",
            {{"leaderboardId", "weekly"}, {"count", count}, {"filtered", filtered}, {"uid", uid}})["aroundPlayers"];
    }

    const Client viewer = Player("viewer");
};

TEST_F(Leaderboards, APushReplacesThePlayersValueInTheWorldAndCountryLists) {
    const Client ann = Player("ann"), bob = Player("bob"), cy = Player("cy");
    Push(ann, 50, "NO");
    Push(bob, 70, "SE");
    Push(cy, 60, "NO");
    EXPECT_EQ(Each(Top("all"), "uid"), List({"bob", "cy", "ann"}));
    EXPECT_EQ(Each(Top("NO"), "uid"), List({"cy", "ann"}));

    // The lower score replaces 70 and the country changes with it, so bob leaves SE and comes
    // third in both lists, which is currentRank 2.
    Push(bob, 10, "NO");
    bob.Save({{"displayName", "Bobby"}});
    EXPECT_EQ(Top("SE"), List({}));
    const Json row = {
        {"uid", "bob"}, {"displayName", "Bobby"}, {"value", 10}, {"filterValue", "NO"}, {"currentRank", 2}};
    EXPECT_EQ(Top("all")[2], row);
    EXPECT_EQ(Top("NO")[2], row);
    EXPECT_EQ(bob.Call("getRank", {{"leaderboardId", "weekly"}, {"filtered", true}}), row);
}

TEST_F(Leaderboards, ThePlayersAroundAreConsecutiveAndTieAsInTheTopList) {
    // Player N ends up with rank N: the values fall in steps of three equal ones.
    for (int i = 0; i < 30; ++i) Push(Player(std::to_string(i)), 100 - i / 3, i % 2 ? "NO" : "SE");
    const Json top = Top("all");
    ASSERT_EQ(top.size(), 20);
    // A window starts half its count above the player: 20 around rank 10 begins at 10 - 10 = 0,
    // just like the top list.
    EXPECT_EQ(Around("10", 20), top);

    // Near an end the window shifts to stay full, so 3 around rank 29 gives 27 to 29. The viewer
    // has pushed nothing and gets no rows.
    const std::tuple<const char*, int, Json> windows[] = {
        {"0", 3, List({0, 1, 2})},     {"10", 1, List({10})}, {"10", 4, List({8, 9, 10, 11})},
        {"29", 3, List({27, 28, 29})}, {"10", 0, List({})},   {"viewer", 3, List({})},
    };
    for (const auto& [uid, count, ranks] : windows) {
        const Json rows = Around(uid, count);
        EXPECT_EQ(Each(rows, "currentRank"), ranks) << uid;
        for (const Json& row : rows) EXPECT_EQ(row["uid"], row["currentRank"].dump());
    }
    EXPECT_EQ(Around("29", 100).size(), 30);
    // Odd players are in NO, where 1, 3, 5, 7 and 9 precede 11, so its rank there is 5.
    EXPECT_EQ(Each(Around("11", 3, true), "uid"), List({"9", "11", "13"}));
    EXPECT_EQ(Each(Around("11", 3, true), "currentRank"), List({4, 5, 6}));
}

TEST_F(Leaderboards, TheTopListsFollowEveryPushThatReachesThemAndOnlyThose) {
    std::vector<Client> players;
    for (int i = 0; i < 25; ++i) {
        players.push_back(Player(std::to_string(i)));
        Push(players.back(), 100 - i, "NO");
    }
    const auto uids = [](int from, int to) {
        Json list = Json::array();
        for (int i = from; i <= to; ++i) list.push_back(std::to_string(i));
        return list;
    };
    const Json before = Top("all");

    Push(players[24], 50, "NO");
    EXPECT_EQ(Top("all"), before);
    Push(players[0], 1, "NO");
    EXPECT_EQ(Each(Top("all"), "uid"), uids(1, 20));
    EXPECT_EQ(Each(Top("NO"), "uid"), uids(1, 20));

    Push(players[22], 200, "SE");
    EXPECT_EQ(Each(Top("all"), "uid")[0], "22");
    EXPECT_EQ(Each(Top("SE"), "uid"), List({"22"}));
    EXPECT_EQ(Each(Top("NO"), "uid"), uids(1, 20));
    // Player 1 already has 99, so only the country changes; NO then runs from 2 to 21.
    Push(players[1], 99, "SE");
    EXPECT_EQ(Each(Top("NO"), "uid")[19], "21") << "a player who moves to another country leaves its list";
}

TEST_F(Leaderboards, RepeatingAScoreKeepsThePlaceAndABadOneIsRefused) {
    const Client zoe = Player("zoe");
    Push(zoe, 5);
    Push(Player("ann"), 5);
    // A repeated value must not count as a new arrival, or zoe would drop behind ann.
    Push(zoe, 5);
    for (const Json& value : List({"9", 9.5, nullptr, std::numeric_limits<std::uint64_t>::max()}))
        EXPECT_EQ(zoe.Refusal("functions/pushLeaderboardData", {{"leaderboardId", "weekly"}, {"value", value}}),
                  Invalid);

    EXPECT_EQ(Each(Top("all"), "uid"), List({"zoe", "ann"}));
    EXPECT_EQ(Around("zoe", 3, true), List({}));
}

}  // namespace
