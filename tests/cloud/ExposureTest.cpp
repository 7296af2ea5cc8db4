// A server on an open port meets clients that mean it harm. Each test attacks a real one on loopback, within bounds
// of count and time, and checks that it keeps serving everyone else.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "cloud/CloudFixture.h"
#include "cloud/http/HttpClient.h"
#include "support/CloudServerProcess.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using enum Cloud::Status;

/// One TCP connection to the server, spoken to byte by byte.
class RawConnection {
public:
    explicit RawConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // A server that stops reading must not hold the test up for long.
        const timeval timeout{.tv_sec = 3, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot connect to the server");
    }
    ~RawConnection() { close(socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// False once the server has closed the connection, or has stopped reading from it.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(std::size_t(sent));
        }
        return true;
    }

    /// The status of the answer; 0 when the server closed the connection without one.
    int Status() {
        std::string answer;
        char block[512];
        while (answer.find("\r\n") == std::string::npos) {
            const ssize_t count = recv(socket, block, sizeof block, 0);
            if (count <= 0) return 0;
            answer.append(block, std::size_t(count));
        }
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
    }

    /// The length of the next answer's body, once it is read whole; 0 when the server closed the connection first.
    std::size_t AnswerBytes() {
        std::string answer;
        char block[65536];
        std::size_t headEnd = std::string::npos, length = 0;
        while (headEnd == std::string::npos || answer.size() < headEnd + 4 + length) {
            const ssize_t count = recv(socket, block, sizeof block, 0);
            if (count <= 0) return 0;
            answer.append(block, std::size_t(count));
            if (headEnd != std::string::npos || (headEnd = answer.find("\r\n\r\n")) == std::string::npos) continue;
            const std::size_t field = answer.find("Content-Length: ");
            if (field < headEnd) length = std::stoul(answer.substr(field + 16));
        }
        return length;
    }

    /// The status of each answer, in order, until the server closes the connection.
    std::vector<int> StatusesUntilClosed() {
        std::string answers;
        char block[4096];
        for (ssize_t count = 0; (count = recv(socket, block, sizeof block, 0)) > 0;)
            answers.append(block, std::size_t(count));
        std::vector<int> statuses;
        for (std::size_t at = 0; (at = answers.find("HTTP/1.1 ", at)) != std::string::npos; at += 9)
            statuses.push_back(std::stoi(answers.substr(at + 9, 3)));
        return statuses;
    }

    /// Whether the server has ended the connection, without waiting for it to.
    bool IsClosed() {
        char byte = 0;
        const ssize_t count = recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int socket;
};

// A sanitizer's shadow memory and its own allocator grow with what a server merely touched, so a server built with
// one tells nothing by its size.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool isSanitized = true;
#elif defined(__has_feature)
constexpr bool isSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool isSanitized = false;
#endif

/// Kilobytes, from the kernel's view of the process: `VmHWM` is the most it ever held, `VmRSS` what it holds now.
std::int64_t MemoryOf(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stoll(line.substr(field.size() + 1));
    return 0;
}

std::string HeaderLines(std::size_t totalBytes, std::size_t lineBytes) {
    const std::string line = "X-" + std::string(lineBytes - 7, 'a') + ": 1\r\n";
    std::string lines;
    lines.reserve(totalBytes + line.size());
    while (lines.size() < totalBytes) lines += line;
    return lines;
}

int StatusOfHealthWith(int port, const std::string& headers) {
    RawConnection connection(port);
    connection.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
    return connection.Status();
}

TEST(Exposure, HeadersAreBoundedInCountAndSizeAndCostNoLastingMemory) {
    const TempFolder folder;
    const CloudServerProcess server(folder.Path());
    struct Case {
        std::string headers;
        int status;
    };
    const Case cases[] = {
        {HeaderLines(2'000, 100), 200},      // what a browser or a proxy may well send
        {HeaderLines(1'000, 10), 431},       // too many
        {HeaderLines(20'000, 20'000), 431},  // one that is too long
        {HeaderLines(60'000, 200), 431},
    };
    for (const auto& [headers, status] : cases)
        EXPECT_EQ(StatusOfHealthWith(server.Port(), headers), status) << headers.size() << " bytes";

    // 24 MB in all, at once: tiny lines and long ones, each connection sending all it can.
    const std::int64_t peakBefore = MemoryOf(server.Id(), "VmHWM");
    std::vector<std::thread> floods;
    for (const std::size_t lineBytes : {8u, 16u, 8192u}) {
        floods.emplace_back([&server, lineBytes] {
            RawConnection connection(server.Port());
            connection.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n" + HeaderLines(8'000'000, lineBytes));
        });
    }
    for (std::thread& flood : floods) flood.join();

    EXPECT_EQ(StatusOfHealthWith(server.Port(), ""), 200);
    const std::int64_t grownBy = MemoryOf(server.Id(), "VmHWM") - peakBefore;
    EXPECT_LT(grownBy, 64 * 1024) << "KiB";
}

TEST(Exposure, HundredsOfSlowAndIdleConnectionsStarveNobodyAndASlowRequestIsCutOff) {
    constexpr int slowCount = 200, idleCount = 200;
    const TempFolder folder;
    CloudServerProcess server(folder.Path(), {"--request-timeout", "2"});
    std::vector<std::unique_ptr<RawConnection>> slow, idle;
    for (int i = 0; i < slowCount; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server.Port()));
        slow.back()->Send("POST /v1/address HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    for (int i = 0; i < idleCount; ++i) idle.push_back(std::make_unique<RawConnection>(server.Port()));

    // Each slow one sends a header line four times a second, for longer than a request may take.
    std::atomic<bool> isDribbling = true;
    std::thread dribble([&] {
        while (isDribbling) {
            for (const auto& connection : slow) connection->Send("X-Slow: 1\r\n");
            std::this_thread::sleep_for(250ms);
        }
    });
    Clock::duration slowestCheck{};
    int checks = 0;
    for (const auto end = Clock::now() + 3s; Clock::now() < end; ++checks) {
        httplib::Client client(server.Url());
        client.set_connection_timeout(2s);
        client.set_read_timeout(2s);
        const auto start = Clock::now();
        const auto answer = client.Get("/health");
        slowestCheck = std::max(slowestCheck, Clock::now() - start);
        EXPECT_EQ(answer ? answer->status : 0, 200);
        std::this_thread::sleep_for(100ms);
    }
    isDribbling = false;
    dribble.join();

    EXPECT_LT(slowestCheck, 1s) << checks << " checks";
    const auto closed = std::ranges::count_if(slow, [](const auto& connection) { return connection->IsClosed(); });
    EXPECT_EQ(closed, slowCount);

    // The idle ones are still open, and hold up no stop.
    const auto stopStart = Clock::now();
    EXPECT_TRUE(server.Stop(SIGTERM));
    EXPECT_LT(Clock::now() - stopStart, 1s);
}

TEST(Exposure, EveryRequestOnAConnectionIsReadToItsEndAndNoFurther) {
    const TempFolder folder;
    const CloudServerProcess server(folder.Path());
    const auto post = [](std::string_view headers, std::string_view body) {
        return fmt::format("POST /v1/address HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}", headers,
                           body.size(), body);
    };
    const std::string last = post("Connection: close\r\n", "{}");
    const std::string chunked = "POST /v1/address HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> statuses;
    };
    const Case cases[] = {
        {"pipelined", post("", "{}") + post("", "{}") + post("", "{}") + last, {200, 200, 200, 200}},
        {"more than the length says", post("", "{}") + "{}" + last, {200, 400}},
        {"expecting a go-ahead", post("Expect: 100-continue\r\n", "{}") + last, {100, 200, 200}},
        {"in chunks", chunked + "1\r\n{\r\n1\r\n}\r\n0\r\n\r\n" + last, {200, 200}},
        {"a chunk over the limit", chunked + "FFFFFFFFFFFF\r\n" + std::string(4096, 'a'), {413}},
        {"a length over the limit",
         post("", "").replace(post("", "").find("Length: 0"), 9, "Length: 999999999999"),
         {413}},
        {"two lengths", post("Content-Length: 3\r\n", "{}"), {400}},
        {"a length and chunks", post("Transfer-Encoding: chunked\r\n", "{}"), {400}},
        {"HTTP/1.0", "GET /health HTTP/1.0\r\n\r\n", {200}},
    };
    for (const auto& [name, bytes, statuses] : cases) {
        RawConnection connection(server.Port());
        connection.Send(bytes);
        EXPECT_EQ(connection.StatusesUntilClosed(), statuses) << name;
    }

    // A kept connection that asks nothing more is closed after a few seconds.
    RawConnection kept(server.Port());
    kept.Send(post("", "{}"));
    EXPECT_EQ(kept.Status(), 200);
    std::this_thread::sleep_for(8s);
    EXPECT_TRUE(kept.IsClosed());
}

TEST(Exposure, ATlsHandshakeThatNeverEndsIsCutOffAndHoldsUpNobody) {
    constexpr int stalledCount = 200;
    const TempFolder folder;
    const SelfSignedCertificate certificate(folder.Path());
    certificate.Trust();
    std::vector<std::string> arguments = certificate.Arguments();
    arguments.insert(arguments.end(), {"--request-timeout", "2"});
    const CloudServerProcess server(folder.Path(), arguments);

    // Half of them say nothing; the others begin a greeting of 512 bytes and send ten.
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int i = 0; i < stalledCount; ++i) {
        stalled.push_back(std::make_unique<RawConnection>(server.Port()));
        if (i % 2 == 1) stalled.back()->Send(std::string("\x16\x03\x01\x02\x00", 5) + std::string(10, '\x01'));
    }
    Cloud::HttpTransport transport{Cloud::Url(server.Url())};
    const auto start = Clock::now();
    EXPECT_EQ(Client{&transport}.Refusal("address"), std::nullopt);
    EXPECT_LT(Clock::now() - start, 1s);

    std::this_thread::sleep_for(4s);
    const auto closed = std::ranges::count_if(stalled, [](const auto& connection) { return connection->IsClosed(); });
    EXPECT_EQ(closed, stalledCount);
}

TEST(Exposure, AConnectionThatWaitsHoldsNoneOfItsLastAnswer) {
    if (isSanitized) GTEST_SKIP() << "The server's size is the sanitizer's here";
    constexpr int waitingCount = 600;
    constexpr std::size_t documentBytes = 120 * 1024;
    const TempFolder folder;
    const CloudServerProcess server(folder.Path(), {"--request-timeout", "120"});
    Cloud::HttpTransport transport{Cloud::Url(server.Url())};
    Client ann{&transport};
    ann.SignInAsGuest("ann");
    ann.Save({{"bulk", std::string(documentBytes, 'x')}});
    const std::string get = Json{{"collection", "User"}, {"id", ann.uid}}.dump();
    const std::string request = fmt::format(
        "POST /v1/documents/get HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\nContent-Length: "
        "{}\r\n\r\n{}",
        ann.idToken, get.size(), get);

    // Each reads its large answer whole and then begins its next request, which it takes its time to finish.
    const std::int64_t before = MemoryOf(server.Id(), "VmRSS");
    std::vector<std::unique_ptr<RawConnection>> waiting;
    for (int i = 0; i < waitingCount; ++i) {
        waiting.push_back(std::make_unique<RawConnection>(server.Port()));
        waiting.back()->Send(request);
        ASSERT_GT(waiting.back()->AnswerBytes(), documentBytes) << i;
        waiting.back()->Send("POST /v1/address HTTP/1.1\r\n");
    }
    const std::int64_t grownBy = MemoryOf(server.Id(), "VmRSS") - before;
    EXPECT_LT(grownBy, waitingCount * 64) << "KiB";
}

TEST(Exposure, OneAddressMakesOnlySoManyAccountsADay) {
    constexpr int allowed = 5;
    const TempFolder folder;
    const CloudServerProcess server(folder.Path(), {"--accounts-per-address", std::to_string(allowed)});
    Cloud::HttpTransport transport{Cloud::Url(server.Url())};
    const Json bulky = {{"gameData", {{"missionpass", std::string(120 * 1024, 'x')}}}};
    const auto throwAway = [&](int i) {
        Client client{&transport};
        client.SignInAsGuest(fmt::format("throwaway{}", i));
        client.Save(bulky);
        return client;
    };

    const Client first = throwAway(0);
    for (int i = 1; i < allowed; ++i) throwAway(i);
    Client more{&transport};
    EXPECT_EQ(more.Refusal("functions/generateAccessToken", more.GuestRequest("one-too-many")), TooFast);
    EXPECT_EQ(more.Refusal("auth/anonymous", {{"installSecret", more.secret}}), TooFast);

    // Signing in to an account that exists makes none.
    Client again = first;
    EXPECT_NO_THROW(again.SignInAsGuest("throwaway0"));
    EXPECT_EQ(again.Load()["gameData"]["missionpass"], bulky["gameData"]["missionpass"]);
}

TEST(Exposure, ADeletedAccountsIdIsNeverGivenOutAgain) {
    const TempFolder folder;
    CloudServerProcess server(folder.Path());
    Cloud::HttpTransport transport{Cloud::Url(server.Url())};
    Client owner{&transport};
    owner.SignInAsGuest("public-id");
    owner.Save({{"displayName", "Robin"}});
    owner.Call("deleteAccount");

    const Client stranger{&transport};
    EXPECT_EQ(stranger.Refusal("functions/generateAccessToken", stranger.GuestRequest("public-id")), Denied);
    EXPECT_EQ(owner.Refusal("functions/generateAccessToken", owner.GuestRequest("public-id")), Denied);

    server.Stop(SIGTERM);
    server.Start();
    EXPECT_EQ(stranger.Refusal("functions/generateAccessToken", stranger.GuestRequest("public-id")), Denied);
    Client fresh{&transport};
    EXPECT_NO_THROW(fresh.SignInAsGuest("another-id"));
}

}  // namespace
