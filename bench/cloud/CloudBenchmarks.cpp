/*
 * Measures the cost of the cloud's sync, score and leaderboard requests over real HTTP, with
 * server and clients in one process. A world is built once for each player count: it fills a
 * database with signed-in players and puts a server in front of it. Each benchmark thread then
 * opens its own client on that world and sends requests as randomly chosen players. Worlds are
 * shared, so what one benchmark writes is still there for the next.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <random>

#include "cloud/Backend.h"
#include "cloud/Query.h"
#include "cloud/accounts/Accounts.h"
#include "cloud/documents/Users.h"
#include "cloud/http/HttpClient.h"
#include "cloud/http/HttpServer.h"
#include "support/TempFolder.h"

namespace {

constexpr int fewPlayers = 1'000;
constexpr int manyPlayers = 100'000;
constexpr int clientCount = 64;
constexpr int syncsPerClient = 100;
// An exclusive bound for random scores, which run from 0 to 999,999.
constexpr int maxScore = 1'000'000;
constexpr const char* countries[] = {"US", "NO", "BR", "JP", "DE", "IN", "NG", "FR"};

// The remainder keeps the counters small while they still vary with the level: level 1000 gives
// 1000 % 97 = 30 in each.
Json SaveAtLevel(int level) {
    Json save = {{"level", level}};
    for (const char* counter : {"coin", "hint", "freeze", "magnet", "timeBooster", "totalPack", "progressPack", "star"})
        save[counter] = level % 97;
    save["missionpass"] = std::string(400, 'x');
    return {{"gameData", save}};
}

Cloud::Rates Unlimited() {
    constexpr Cloud::Rate any{1e12, 1e12};
    return {any, any, any, any, any};
}

/// A server on loopback whose players are all signed in, with a save and a score each.
class World {
public:
    struct Player {
        std::string uid;
        std::string token;
        const char* country = nullptr;
    };

    // The lock is held while a world is built, so when 64 threads start together one builds it and
    // the others wait. Map nodes do not move, so the returned reference stays good when another
    // size is added.
    static World& With(std::int64_t playerCount) {
        static std::mutex mutex;
        static std::map<std::int64_t, World> worlds;
        const std::lock_guard lock(mutex);
        return worlds.try_emplace(playerCount, playerCount).first->second;
    }

    explicit World(std::int64_t playerCount) {
        // Straight into the database, in one transaction: through the front door it would take minutes.
        Cloud::Store(folder.Path() / Cloud::Backend::databaseName).Transact([&](Sql::Database& database) {
            // The default seed gives the same sequence of starting scores on every run.
            std::minstd_rand random;
            while (std::ssize(players) < playerCount) AddPlayer(database, static_cast<int>(random() % maxScore));
        });
    }

    // The order matters: the backend needs the folder's path and the server needs the backend, and
    // destruction runs the other way round.
    TempFolder folder;
    Cloud::Backend backend{{.dataFolder = folder.Path(), .rates = Unlimited()}};
    Cloud::HttpServer server{backend, {}};
    std::vector<Player> players;

private:
    void AddPlayer(Sql::Database& database, int score) {
        const Json install = {{"installSecret", Crypto::Hex(Crypto::RandomBytes(32))}};
        Cloud::Call call{database, Cloud::SystemTime(), Cloud::Arguments(install)};
        const Json session = Cloud::Accounts::SignInAnonymously(call);
        // The size before the push is the player's index, so countries take turns: players 0 and 8
        // are both "US", and 1,000 players give 125 to each country.
        const Player player{session["uid"], session["idToken"], countries[players.size() % std::size(countries)]};
        Json fields = SaveAtLevel(1);
        fields["displayName"] = fmt::format("Player {}", players.size());
        Cloud::Documents::Put(database, Cloud::Collections::users, player.uid, fields);
        database.Run("INSERT INTO scores VALUES (NULL, 'weekly', ?, ?, ?)", player.uid, score, player.country);
        players.push_back(player);
    }
};

/// One connection, which acts for a random player at each turn. A refused request ends the program.
class Client {
public:
    explicit Client(const benchmark::State& state)
        : world(World::With(state.range(0))), transport(Cloud::Url(world.server.Address())) {}

    // Threads read the list without a lock, which holds only because nothing is added after the
    // constructor.
    const World::Player& Anyone() { return world.players[random() % world.players.size()]; }
    int Number() { return static_cast<int>(random() % maxScore); }

    Json Send(const World::Player& player, const char* operation, const Json& arguments) {
        return transport.Send({operation, arguments.dump(), player.token});
    }

    void Push(const World::Player& player, int value) {
        Send(player, "functions/pushLeaderboardData",
             {{"leaderboardId", "weekly"}, {"value", value}, {"filterValue", player.country}});
    }

private:
    World& world;
    Cloud::HttpTransport transport;
    // Not a fixed seed: a repeated run would write what is already there, and that costs nothing.
    std::mt19937 random{std::random_device()()};
};

/// A sync is two requests: the document is read, then the progress is written.
void Sync(benchmark::State& state) {
    Client client(state);
    for (auto _ : state) {
        const World::Player& player = client.Anyone();
        Json request = {{"collection", "User"}, {"id", player.uid}};
        client.Send(player, "documents/get", request);
        // The collection and id stay from the read, so the merge goes to the same player's
        // document.
        request["fields"] = SaveAtLevel(client.Number());
        client.Send(player, "documents/merge", request);
    }
    // With 64 threads, 6,400 syncs in 2 seconds make 6,400 requests a second; for the wait, 3,200
    // syncs a second are 50 per thread, which inverts to 0.02 seconds.
    state.counters["requests"] = {2.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    // What one player waits for a sync while the others sync too.
    state.counters["waitPerSync"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate |
                                                                                  benchmark::Counter::kAvgThreads |
                                                                                  benchmark::Counter::kInvert};
}

void PushScore(benchmark::State& state) {
    Client client(state);
    for (auto _ : state) client.Push(client.Anyone(), client.Number());
}

void ReadTopList(benchmark::State& state) {
    // Setup stays outside the timed loop. The pushed 1,000,000 is above any random score, so it is
    // sure to reach the top.
    Client client(state);
    // The world was written straight into the database; a score at the top has the server write its top list.
    client.Push(client.Anyone(), maxScore);
    const Json query = Cloud::Query("LeaderboardTree")
                           .WhereEqualTo("leaderboardId", "weekly")
                           .WhereEqualTo("filterValue", "all")
                           .ToJson();
    // The lookup of the first document throws if the list is empty, so an empty answer cannot pass
    // as a fast one.
    for (auto _ : state) client.Send(client.Anyone(), "documents/query", query).at("documents").at(0);
}

void ReadRank(benchmark::State& state) {
    Client client(state);
    for (auto _ : state)
        client.Send(client.Anyone(), "functions/getRank", {{"leaderboardId", "weekly"}, {"filtered", false}});
}

void ReadPlayersAround(benchmark::State& state) {
    Client client(state);
    const Json arguments = {{"leaderboardId", "weekly"}, {"count", 10}, {"filtered", false}};
    for (auto _ : state) client.Send(client.Anyone(), "functions/getAroundPlayers", arguments);
}

// Real time is measured because a client mostly waits for the server, and its own CPU time would
// leave that out.
void AtBothSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("players")->Arg(fewPlayers)->Arg(manyPlayers)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Sync)->Apply(AtBothSizes);
// The iteration count holds for each thread, so this makes 64 x 100 = 6,400 syncs at each size.
BENCHMARK(Sync)->Apply(AtBothSizes)->Threads(clientCount)->Iterations(syncsPerClient);
BENCHMARK(PushScore)->Apply(AtBothSizes);
BENCHMARK(ReadTopList)->Apply(AtBothSizes);
BENCHMARK(ReadRank)->Apply(AtBothSizes);
BENCHMARK(ReadPlayersAround)->Apply(AtBothSizes);

}  // namespace
