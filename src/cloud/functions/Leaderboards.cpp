/*
 * Keeps players' scores in a SQL table and derives rankings from them, one for the whole board and
 * one for each filter value. Higher values stand ahead, and among equals the earlier arrival does;
 * ranks count from zero. The first places of each ranking are also stored as a document that
 * clients can read, with the players' names copied in. Push, ShowNewName and Forget change the
 * data first and then rebuild the documents affected, while the rank requests query the scores
 * directly.
 */
#include "cloud/functions/Leaderboards.h"

#include <fmt/format.h>

#include <algorithm>

#include "cloud/documents/Users.h"

namespace Cloud::Leaderboards {
namespace {

// Stands for the whole board where a filter value is expected, so it cannot serve as a real filter
// value; Push clears it.
constexpr char world[] = "all";
constexpr std::int64_t topListSize = 20;
constexpr std::int64_t maxAroundCount = 100;
constexpr std::int64_t maxBoardsPerPlayer = 32;

// Beside a score of 40 with arrival 5, among (50, 1), (40, 2), (40, 9) and (30, 3), justAhead
// yields (40, 2) and then (50, 1), and justBehind (40, 9) and then (30, 3). The first comparison
// follows from the bracket, but gives a plain range on the value. Both must agree with the order
// in Top and RankOf.
constexpr char justAhead[] = "value >= ?3 AND (value > ?3 OR arrival < ?4) ORDER BY value, arrival DESC";
constexpr char justBehind[] = "value <= ?3 AND (value < ?3 OR arrival > ?4) ORDER BY value DESC, arrival";

// The members stand in the order of the table's columns, which ReadScores reads by position and
// Push writes in the same order.
struct Score {
    std::int64_t arrival = 0;
    std::string board;
    std::string uid;
    std::int64_t value = 0;
    std::string filterValue;
};

/// One order of players: a board's world list, or its list for one filter value.
struct Ranking {
    std::string board;
    std::string filterValue;

    /// Both forms take the board as ?1 and the filter value as ?2.
    const char* Rows() const {
        // The parameters are numbered, so the world form can leave out ?2 while callers bind the
        // same list for both. INDEXED BY makes SQLite fail instead of quietly scanning when the
        // named index cannot be used.
        return filterValue == world ? "scores INDEXED BY worldRanking WHERE board = ?1"
                                    : "scores INDEXED BY filteredRanking WHERE board = ?1 AND filterValue = ?2";
    }
};

std::vector<Score> ReadScores(Sql::Statement row) {
    std::vector<Score> scores;
    while (row.Next()) scores.push_back({row.Integer(0), row.Text(1), row.Text(2), row.Integer(3), row.Text(4)});
    return scores;
}

std::optional<Score> ScoreOf(Sql::Database& database, const std::string& uid, const std::string& board) {
    const auto scores = ReadScores(database.Query("SELECT * FROM scores WHERE uid = ? AND board = ?", uid, board));
    return scores.empty() ? std::nullopt : std::optional(scores.front());
}

std::vector<Score> AllScoresOf(Sql::Database& database, const std::string& uid) {
    return ReadScores(database.Query("SELECT * FROM scores WHERE uid = ?", uid));
}

Json RowOf(Sql::Database& database, const Score& score, std::int64_t rank) {
    return {{"uid", score.uid},
            {"displayName", Users::DisplayName(database, score.uid)},
            {"value", score.value},
            {"filterValue", score.filterValue},
            {"currentRank", rank}};
}

std::vector<Score> Top(Sql::Database& database, const Ranking& ranking) {
    const std::string sql = fmt::format("SELECT * FROM {} ORDER BY value DESC, arrival LIMIT ?3", ranking.Rows());
    return ReadScores(database.Query(sql, ranking.board, ranking.filterValue, topListSize));
}

/// Up to `count` scores on one side of a score, the nearest first.
std::vector<Score> Beside(Sql::Database& database, const Ranking& ranking, const Score& score, std::int64_t count,
                          std::string_view side) {
    return ReadScores(database.Query(fmt::format("SELECT * FROM {} AND {} LIMIT ?5", ranking.Rows(), side),
                                     ranking.board, ranking.filterValue, score.value, score.arrival, count));
}

// The scores have to be neighbours in ranking order, since ranks are simply counted up from the
// first.
Json RowsOf(Sql::Database& database, std::span<const Score> scores, std::int64_t firstRank) {
    Json rows = Json::array();
    for (const Score& score : scores) rows.push_back(RowOf(database, score, firstRank++));
    return rows;
}

// Adds those with a higher value to the equals that arrived earlier; the two groups share nobody.
// For 50, 40, 40 and 30 the later 40 has one above and one earlier equal, so its rank is 2.
std::int64_t RankOf(Sql::Database& database, const Ranking& ranking, const Score& score) {
    const std::string ahead = fmt::format(
        "SELECT (SELECT count(*) FROM {0} AND value > ?3) + (SELECT count(*) FROM {0} AND value = ?3 AND arrival < ?4)",
        ranking.Rows());
    return database.Integer(ahead, ranking.board, ranking.filterValue, score.value, score.arrival).value();
}

void RebuildTopList(Sql::Database& database, const Ranking& ranking) {
    // The zero character keeps the two parts apart: without it, "ab" with "c" and "a" with "bc"
    // would share one document.
    const std::string id = Crypto::Hex(Crypto::Sha256(ranking.board + '\0' + ranking.filterValue));
    const std::vector<Score> top = Top(database, ranking);
    // An empty ranking has no document at all, so the last score to go takes the list with it.
    if (top.empty()) return Documents::Remove(database, Collections::leaderboardTrees, id);
    Documents::Put(database, Collections::leaderboardTrees, id,
                   {{"leaderboardId", ranking.board},
                    {"filterValue", ranking.filterValue},
                    {"topItems", RowsOf(database, top, 0)}});
}

// A score is in the world ranking, and in a second one if it has a filter value.
std::vector<Ranking> RankingsOf(const Score& score) {
    std::vector<Ranking> rankings = {{score.board, world}};
    if (!score.filterValue.empty()) rankings.push_back({score.board, score.filterValue});
    return rankings;
}

void RebuildTopLists(Sql::Database& database, const Score& score) {
    for (const Ranking& ranking : RankingsOf(score)) RebuildTopList(database, ranking);
}

/// Whether a score, present or gone, has a place in the top list: fewer of the others stand ahead of it. It counts no
/// further than the list is long, so that it costs the same on any board.
bool IsInTopList(Sql::Database& database, const Ranking& ranking, const Score& score) {
    // The inner LIMIT ends the count at 20. With 19 ahead the score holds the last place of the
    // list; with 20 it is outside.
    const std::string ahead = fmt::format(
        "SELECT count(*) FROM (SELECT 1 FROM {} AND (value > ?3 OR (value = ?3 AND arrival < ?4)) LIMIT ?5)",
        ranking.Rows());
    return database.Integer(ahead, ranking.board, ranking.filterValue, score.value, score.arrival, topListSize)
               .value() < topListSize;
}

/// Rebuilds the top lists in which the change from `old` to `now` shows; a push far down the board touches none.
void RebuildTopListsAfterPush(Sql::Database& database, const std::optional<Score>& old, const Score& now) {
    std::vector<Ranking> rankings = RankingsOf(now);
    // A changed filter value takes the player out of the old list, which RankingsOf no longer
    // names.
    if (old && !old->filterValue.empty() && old->filterValue != now.filterValue)
        rankings.push_back({now.board, old->filterValue});
    for (const Ranking& ranking : rankings) {
        // The old place matters as well: a player who falls from fifth place to far down leaves a
        // gap that someone else must fill.
        if (IsInTopList(database, ranking, now) || (old && IsInTopList(database, ranking, *old)))
            RebuildTopList(database, ranking);
    }
}

struct Place {
    Ranking ranking;
    Score score;
    std::int64_t rank = 0;
};

/// Where the player whom a rank request names stands; by default that is the caller.
std::optional<Place> PlaceAskedFor(Call& call) {
    const std::string board = call.arguments.Text("leaderboardId");
    const bool isFiltered = call.arguments.Flag("filtered");
    const auto score = ScoreOf(call.database, call.arguments.Has("uid") ? call.arguments.Id("uid") : call.uid, board);
    // Empty if the player has no score on the board, or if a filtered rank is asked for and the
    // score has no filter value.
    if (!score || (isFiltered && score->filterValue.empty())) return std::nullopt;
    const Ranking ranking{board, isFiltered ? score->filterValue : world};
    return Place{ranking, *score, RankOf(call.database, ranking, *score)};
}

}  // namespace

Json Push(Call& call) {
    Score score{.board = call.arguments.Text("leaderboardId"),
                .uid = call.uid,
                .value = call.arguments.Integer("value"),
                .filterValue = call.arguments.OptionalText("filterValue")};
    // Kept as it is, it would make RankingsOf name the world ranking twice.
    if (score.filterValue == world) score.filterValue.clear();

    const std::optional<Score> old = ScoreOf(call.database, call.uid, score.board);
    // Pushing the same again must not cost the player a place among equals.
    if (old && old->value == score.value && old->filterValue == score.filterValue) return Success();
    // Limits new boards only: a player on 32 of them can still update each one.
    Require(old || std::ssize(AllScoresOf(call.database, call.uid)) < maxBoardsPerPlayer, Status::Conflict,
            "You are on too many leaderboards.");

    // The NULL stands for the arrival, which the database assigns. A changed score therefore
    // counts as newly arrived and goes behind its equals.
    call.database.Run("REPLACE INTO scores VALUES (NULL, ?, ?, ?, ?)", score.board, score.uid, score.value,
                      score.filterValue);
    // The new arrival is needed to judge the score's place against equals in the rebuild.
    score.arrival = ScoreOf(call.database, call.uid, score.board)->arrival;
    RebuildTopListsAfterPush(call.database, old, score);
    return Success();
}

Json GetRank(Call& call) {
    const std::optional<Place> place = PlaceAskedFor(call);
    // A player without a place gets an empty object, not a failure.
    return place ? RowOf(call.database, place->score, place->rank) : Json::object();
}

Json GetAroundPlayers(Call& call) {
    const std::int64_t count = call.arguments.Integer("count", 0, maxAroundCount);
    const std::optional<Place> place = PlaceAskedFor(call);
    if (!place) return {{"aroundPlayers", Json::array()}};

    // Asks for `count` scores on each side, because at an end of the ranking nearly the whole
    // window comes from one side. They arrive nearest first and are turned round into ranking
    // order.
    std::vector<Score> near = Beside(call.database, place->ranking, place->score, count, justAhead);
    std::ranges::reverse(near);
    const std::int64_t ahead = std::ssize(near);
    near.push_back(place->score);
    std::ranges::move(Beside(call.database, place->ranking, place->score, count, justBehind), std::back_inserter(near));

    // The player stands in the middle; at either end of the ranking the window slides to stay full.
    const std::int64_t shown = std::min(count, std::ssize(near));
    // With ten players and a count of 5, rank 5 has five ahead, so the window starts at 3 and
    // shows ranks 3 to 7. Rank 1 would start at -1, is held at 0 and shows 0 to 4. Rank 9 has six
    // rows, so the start is held at 1 and shows 5 to 9.
    const auto first = std::clamp<std::int64_t>(ahead - count / 2, 0, std::ssize(near) - shown);
    return {
        {"aroundPlayers", RowsOf(call.database, std::span(near).subspan(first, shown), place->rank - ahead + first)}};
}

// Rebuilds the lists without asking whether the player is in them. Expects the new name to be
// stored already, as RowOf reads it from the user document.
void ShowNewName(Sql::Database& database, const std::string& uid) {
    for (const Score& score : AllScoresOf(database, uid)) RebuildTopLists(database, score);
}

void Forget(Sql::Database& database, const std::string& uid) {
    // Read before the deletion, because these rows tell which rankings to rebuild. The rebuilding
    // has to come after it, or the player would be listed again.
    const std::vector<Score> scores = AllScoresOf(database, uid);
    database.Run("DELETE FROM scores WHERE uid = ?", uid);
    for (const Score& score : scores) RebuildTopLists(database, score);
}

}  // namespace Cloud::Leaderboards
