/*
 * Runs the server as a separate process on a temporary folder and talks to it over real
 * connections. Raw HTTP requests check the status codes, while Client on an HttpTransport checks
 * what a game would see, including after the process is killed and started again. A server must be
 * up before its Url is used, and a start that fails shows as an exception from CloudServerProcess.
 */
#include <fmt/format.h>
#include <httplib.h>

#include <fstream>

#include "cloud/CloudFixture.h"
#include "cloud/http/HttpClient.h"
#include "support/CloudServerProcess.h"

namespace {

using enum Cloud::Status;

TEST(Server, AnswersHostileRequestsWithA4xxAndCarriesOn) {
    const TempFolder folder;
    const CloudServerProcess server(folder.Path());
    const char* path = "/v1/auth/anonymous";
    const std::string huge(Cloud::maxRequestBytes + 1, ' ');
    // Each pass leaves a trailing comma, which the "last" member in the table completes to valid
    // JSON, so only the number of keys can be at fault.
    std::string manyKeys = "{";
    for (int i = 0; i < 9000; ++i) manyKeys += fmt::format("\"{}\":0,", i);

    const std::pair<std::string, int> bodies[] = {
        {"", 400},
        {"{\"installSecret\":", 400},
        {"[]", 400},
        {"{\"installSecret\":7}", 400},
        {"{\"installSecret\":1e999}", 400},
        {"{\"installSecret\":\"\xff\xfe\"}", 400},
        {"{\"installSecret\":\"0123456789012345678901234567890123456789\\u0000\"}", 400},
        {std::string(50'000, '[') + std::string(50'000, ']'), 400},
        {manyKeys + "\"last\":0}", 413},
        {huge, 413},
    };
    httplib::Client client(server.Url());
    // No answer at all counts as 0, so a dropped connection fails the comparison instead of
    // dereferencing an empty result.
    const auto statusOf = [](const httplib::Result& result) { return result ? result->status : 0; };
    for (const auto& [body, status] : bodies)
        EXPECT_EQ(statusOf(client.Post(path, body, "application/json")), status) << body.substr(0, 40);

    // Writing to a connection that the server has already closed raises SIGPIPE, which by default
    // would end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(statusOf(client.Post(path, httplib::MultipartFormDataItems{{"name", "value"}})), 400);
    EXPECT_EQ(statusOf(client.Post("/v1/nothing", "{}", "application/json")), 404);
    EXPECT_EQ(statusOf(client.Put(path, "{}", "application/json")), 404);
    EXPECT_EQ(statusOf(client.Get("/../cloud.db")), 404);
    // Compressed, a run of spaces shrinks to a small fraction of its size, so the limit has to
    // hold for the unpacked body.
    client.set_compress(true);
    EXPECT_EQ(statusOf(client.Post(path, huge + huge, "application/json")), 413);

    EXPECT_EQ(statusOf(client.Get("/health")), 200);
    EXPECT_EQ(Json::parse(client.Get("/json?key=unused")->body)["query"], "127.0.0.1");
}

TEST(Server, WhatWasAnsweredSurvivesAKillAndAStopIsClean) {
    const TempFolder folder;
    CloudServerProcess server(folder.Path());
    Cloud::HttpTransport transport{Cloud::Url(server.Url())};
    Client ann{&transport};
    ann.SignInAsGuest("ann");
    ann.Save({{"gameData", {{"level", 12}}}});

    // SIGKILL leaves no time to write anything out, so level 12 must have left the server's memory
    // before Save was answered.
    server.Stop(SIGKILL);
    EXPECT_EQ(ann.Refusal("documents/get", ann.Own()), Unavailable);

    server.Start();
    EXPECT_EQ(ann.Load()["gameData"]["level"], 12);
    EXPECT_EQ(ann.Refusal("documents/merge", ann.Own({{"guild", "mine"}})), Denied);
    EXPECT_TRUE(server.Stop(SIGTERM));
}

TEST(Server, ServesItsRemoteValuesAsTextsAndRefusesToStartOnBadFiles) {
    const TempFolder folder;
    const std::string file = folder.Path() / "remote.json";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the server reads it.
    std::ofstream(file) << R"({"Text": "a", "Number": 45, "Record": {"b": true}})";
    CloudServerProcess server(folder.Path(), {"--remote", file});
    Cloud::HttpTransport transport{Cloud::Url(server.Url() + "/")};
    const Client client{&transport};
    EXPECT_EQ(client.Send("remote/fetch")["values"],
              Json({{"Text", "a"}, {"Number", "45"}, {"Record", R"({"b":true})"}}));

    // A running server reads the file again on a fetch and reports the damage, rather than serving
    // the earlier values.
    std::ofstream(file) << "{";
    EXPECT_EQ(client.Refusal("remote/fetch"), Internal);
    server.Stop(SIGKILL);
    EXPECT_THROW(server.Start(), std::runtime_error);

    const TempFolder damaged;
    std::ofstream(damaged.Path() / Cloud::Backend::databaseName) << std::string(4096, 'x');
    EXPECT_THROW(CloudServerProcess{damaged.Path()}, std::runtime_error);
}

TEST(Server, SpeaksTlsToClientsThatTrustItsCertificate) {
    const TempFolder folder;
    const SelfSignedCertificate certificate(folder.Path());
    const CloudServerProcess server(folder.Path(), certificate.Arguments());
    // Each call makes its own transport, so the second attempt carries over no connection or
    // settings from the first.
    const auto refusal = [&] {
        Cloud::HttpTransport transport{Cloud::Url(server.Url())};
        return Client{&transport}.Refusal("address");
    };

    EXPECT_EQ(refusal(), Unavailable);
    certificate.Trust();
    EXPECT_EQ(refusal(), std::nullopt);
}

TEST(Server, PlainHttpIsForThisMachineOnly) {
    for (const char* url :
         {"http://127.0.0.1:8470", "http://localhost/", "http://[::1]:1", "https://example.org/a?b=c"})
        EXPECT_NO_THROW(Cloud::Url{url}) << url;
    // The second host merely begins like a loopback address, and in the third "localhost" is a
    // user name. The last would carry a line break into the request.
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                            "http://10.0.0.1", "ftp://localhost", "localhost:8470", "https://a/b\r\nHost: c"})
        EXPECT_THROW(Cloud::Url{url}, Cloud::Failure) << url;
}

}  // namespace
