/*
 * Asks the leaderboard client for ranks on the in-process cloud and checks what a listener hears
 * back. Answers may come inside the call or later, so a test waits until the matching counter in
 * `Heard` reaches the expected number before it reads that answer. Players take turns on one
 * device: `Become` switches the player, `Push` scores for whoever is signed in, and both end with
 * a pause that outlasts the function throttle. The merge test at the end needs neither fixture nor
 * cloud.
 */
#include "social/clients/SocialClientPlay.h"
#include "social/leaderboard/DemoExtension.h"

namespace {

using namespace SocialServices;
using namespace SocialServices::Leaderboard;

/// Keeps the last answer of each kind.
struct Heard : Engine::Component, ILeaderboard {
    // A later answer of the same kind overwrites the earlier one, and `count` keeps growing, which
    // lets a test tell a new answer from an old one.
    struct Answer {
        bool isFaulted = false;
        std::string error;
        Json parameters;
        Json result;
        int count = 0;
    };

    void OnGetTopRanks(bool f, const Error& e, const Json& p, const Json& r) override { Note(top, f, e, p, r); }
    void OnGetCurrentRank(bool f, const Error& e, const Json& p, const Json& r) override { Note(rank, f, e, p, r); }
    void OnGetAroundRanks(bool f, const Error& e, const Json& p, const Json& r) override { Note(around, f, e, p, r); }

    static void Note(Answer& answer, bool f, const Error& e, const Json& p, const Json& r) {
        // The right side is built before the assignment, so `answer.count` is still the old count
        // there. A missing error is kept as an empty text.
        answer = {f, e ? e->what() : "", p, r, answer.count + 1};
    }

    Answer top, rank, around;
};

// Keeps the order of the rows, so comparing the outcome also checks the ranking.
Json Uids(const Json& rows) {
    Json uids = Json::array();
    for (const Json& row : rows) uids.push_back(row["uid"]);
    return uids;
}

class LeaderboardClient : public SocialClientPlay {
protected:
    // The callback writes to a local by reference, so the wait must come before the return.
    void Push(int value, const std::string& country) {
        std::optional<bool> pushed;
        LeaderboardManager::I()->PushToLeaderboard("weekly", value, country, [&](bool success) { pushed = success; });
        WaitUntil([&] { return pushed.has_value(); });
        EXPECT_TRUE(*pushed);
        Wait(1.1);
    }

    Heard& heard = Engine::Scene::Create("Listener").Add<Heard>();
    LeaderboardManager& leaderboards = *LeaderboardManager::I();
    std::map<std::string, std::string> uids;
};

TEST_F(LeaderboardClient, PlayersRankByWorldAndByCountry) {
    // The world order is bob 70, cy 60, ann 50, and within NO it is cy, ann. Since cy signs in
    // last, the reads about the player's own rank below answer for cy.
    for (const auto& [name, value, country] : {std::tuple{"ann", 50, "NO"}, {"bob", 70, "SE"}, {"cy", 60, "NO"}}) {
        Become(name);
        uids[name] = Uid();
        Push(value, country);
    }

    leaderboards.GetTopRanks("weekly", "all", &heard);
    WaitUntil([&] { return heard.top.count == 1; });
    EXPECT_FALSE(heard.top.isFaulted);
    EXPECT_EQ(heard.top.parameters, Json({{"leaderboardId", "weekly"}, {"filter", "all"}}));
    EXPECT_EQ(Uids(heard.top.result["topRanks"]), Json({uids["bob"], uids["cy"], uids["ann"]}));

    leaderboards.GetTopRanks("weekly", "NO", &heard);
    WaitUntil([&] { return heard.top.count == 2; });
    EXPECT_EQ(Uids(heard.top.result["topRanks"]), Json({uids["cy"], uids["ann"]}));

    // No country is named here, but `filtered` is true: the answer holds cy's own country, without
    // bob.
    leaderboards.GetAroundRanks("weekly", 10, "", true, &heard);
    WaitUntil([&] { return heard.around.count == 1; });
    EXPECT_EQ(heard.around.parameters, Json({{"leaderboardId", "weekly"}, {"count", 10}, {"filtered", true}}));
    const Json& mine = heard.around.result["aroundPlayers"];
    EXPECT_EQ(Uids(mine), Json({uids["cy"], uids["ann"]}));
    // Ranks count from zero within the filter. Cy is 0 in NO but 1 in the unfiltered read below,
    // behind bob.
    EXPECT_EQ(mine[0]["currentRank"], 0);

    leaderboards.GetRank("weekly", "", false, &heard);
    WaitUntil([&] { return heard.rank.count == 1; });
    EXPECT_EQ(heard.rank.result["currentRank"], 1);
    EXPECT_EQ(heard.rank.result["displayName"], "cy");

    // A country without players gives a null result and no fault.
    leaderboards.GetTopRanks("weekly", "JP", &heard);
    WaitUntil([&] { return heard.top.count == 3; });
    EXPECT_FALSE(heard.top.isFaulted);
    EXPECT_TRUE(heard.top.result.is_null());
}

TEST_F(LeaderboardClient, TheCacheAnswersAtOnceAndTheThrottleRefusesASecondCall) {
    Become("ann");
    Push(10, "");
    leaderboards.Caching->IsCaching = true;

    leaderboards.GetAroundRanks("weekly", 5, "", false, &heard);
    leaderboards.GetRank("weekly", "", false, &heard);
    // The arguments differ from the first call, yet it is refused, because the same function was
    // called a moment ago.
    leaderboards.GetAroundRanks("weekly", 5, uids["nobody"], true, &heard);
    EXPECT_EQ(heard.around.count, 1) << "refused inside the call";
    EXPECT_TRUE(heard.around.isFaulted);
    EXPECT_EQ(heard.around.error, "Function error.");
    // The refusal was answer 1, although it was asked for last. Answer 2 is the first call's,
    // which arrives later and without a fault.
    WaitUntil([&] { return heard.around.count == 2 && heard.rank.count == 1; });
    EXPECT_FALSE(heard.around.isFaulted);

    // With the throttle's time over, a refusal can't be what answers the next call at once.
    Wait(1.1);
    leaderboards.GetAroundRanks("weekly", 5, "", false, &heard);
    EXPECT_EQ(heard.around.count, 3) << "served from the cache";
    EXPECT_EQ(Uids(heard.around.result["aroundPlayers"]), Json({Uid()}));

    leaderboards.GetTopRanks("weekly", "all", &heard);
    WaitUntil([&] { return heard.top.count == 1; });
    leaderboards.GetTopRanks("weekly", "all", &heard);
    EXPECT_EQ(heard.top.count, 2);
}

TEST_F(LeaderboardClient, BeforeTheCloudIsReadyEveryRequestFailsAtOnce) {
    Become("ann");
    // Signing in comes first, so that the missing cloud is what the requests fail on, not a
    // missing player.
    CloudAppManager::I()->OnCloudInitialized(false);
    std::optional<bool> pushed;
    leaderboards.PushToLeaderboard("weekly", 120, "", [&](bool success) { pushed = success; });
    leaderboards.GetRank("weekly", "", true, &heard);
    leaderboards.GetTopRanks("weekly", "all", &heard);

    // An optional that was never set doesn't equal false, so this also proves that the callback
    // ran inside the call.
    EXPECT_EQ(pushed, false);
    EXPECT_TRUE(heard.rank.isFaulted);
    EXPECT_EQ(heard.rank.error, "Cloud error.");
    EXPECT_EQ(heard.rank.parameters, Json({{"leaderboardId", "weekly"}, {"filtered", true}}));
    EXPECT_TRUE(heard.top.isFaulted);
    EXPECT_EQ(heard.top.error, "Leaderboard load top ranks failed.");
    EXPECT_TRUE(heard.top.result.is_null());
}

TEST_F(LeaderboardClient, AnAnswerForAListenerThatIsGoneIsDropped) {
    Become("ann");
    auto& gone = Engine::Scene::Create("Gone").Add<Heard>();
    leaderboards.GetTopRanks("weekly", "all", &gone);
    // The listener goes while its request is under way, and the wait after it gives the answer
    // time to arrive. `gone` dangles from here on.
    gone.Owner().Destroy();
    Wait(0.5);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST(MergeRanks, JoinsOnlyWhereTheListsMeetOrTheTopIsShort) {
    // Both ends are included, and the value falls as the rank rises: rank 7 has value 993.
    const auto rows = [](int from, int to) {
        Json list = Json::array();
        for (int rank = from; rank <= to; ++rank)
            list.push_back({{"uid", "p" + std::to_string(rank)}, {"value", 1000 - rank}, {"currentRank", rank}});
        return list;
    };
    const auto ranks = [](const Json& list) {
        std::vector<int> found;
        for (const Json& row : list) found.push_back(row["currentRank"]);
        return found;
    };
    const auto range = [](int from, int to) {
        std::vector<int> list;
        for (int rank = from; rank <= to; ++rank) list.push_back(rank);
        return list;
    };
    struct Case {
        Json top, around;
        std::vector<int> newTop, newAround;
    };
    // Lists that lie apart stay as they are. Where 0 to 9 meets 7 to 16, the shared 7, 8 and 9
    // stay in the top and the other list starts at 10. A top of three out of ten already holds
    // everyone, so nothing is left around.
    const Case cases[] = {
        {rows(0, 9), rows(40, 49), range(0, 9), range(40, 49)},
        {rows(0, 9), rows(7, 16), range(0, 9), range(10, 16)},
        {rows(0, 2), rows(0, 2), range(0, 2), {}},
        {rows(0, 2), Json::array(), range(0, 2), {}},
    };
    for (const auto& [top, around, newTop, newAround] : cases) {
        const auto [mergedTop, mergedAround] = Demo::DemoExtension::MergeRanks(top, around, 10, 10);
        EXPECT_EQ(ranks(mergedTop), newTop);
        EXPECT_EQ(ranks(mergedAround), newAround);
    }
    // A null list stays null and doesn't turn into an empty one.
    const auto [top, around] = Demo::DemoExtension::MergeRanks(rows(0, 2), nullptr, 10, 10);
    EXPECT_EQ(ranks(top), range(0, 2));
    EXPECT_TRUE(around.is_null());
}

}  // namespace
