#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cloud/Backend.h"
#include "cloud/Query.h"
#include "support/TempFolder.h"

/// One install of the game, talking to a backend.
struct Client {
    Json Send(const std::string& operation, const Json& arguments = Json::object()) const {
        return cloud->Send({operation, arguments.dump(), idToken});
    }

    /// The status with which the request fails; none when it succeeds.
    std::optional<Cloud::Status> Refusal(const std::string& operation, const Json& arguments = Json::object()) const {
        try {
            Send(operation, arguments);
            return std::nullopt;
        } catch (const Cloud::Failure& failure) {
            return failure.status;
        }
    }

    Json Call(const std::string& function, const Json& arguments = Json::object()) const {
        return Send("functions/" + function, arguments);
    }

    void Adopt(const Json& session) {
        uid = session.at("uid");
        idToken = session.at("idToken");
        refreshToken = session.at("refreshToken");
    }

    Json GuestRequest(const std::string& id) const { return {{"uid", id}, {"installSecret", secret}}; }

    void SignInAsGuest(const std::string& id) {
        Adopt(Send("auth/custom", {{"token", Call("generateAccessToken", GuestRequest(id))["accessToken"]}}));
    }

    Json Own(const Json& fields = Json::object()) const {
        return {{"collection", "User"}, {"id", uid}, {"fields", fields}};
    }

    void Save(const Json& fields) const { Send("documents/merge", Own(fields)); }
    Json Load() const { return Send("documents/get", Own())["fields"]; }

    /// The fields of each document found.
    Json Find(const Cloud::Query& query) const {
        const Json answer = Send("documents/query", query.ToJson());
        Json found = Json::array();
        for (const Json& document : answer["documents"]) found.push_back(document["fields"]);
        return found;
    }

    Cloud::Transport* cloud = nullptr;
    std::string secret = Crypto::Hex(Crypto::RandomBytes(32));
    std::string uid;
    std::string idToken;
    std::string refreshToken;
};

/// One member of each element of a list, as a list.
inline Json Each(const Json& list, const char* member) {
    Json members = Json::array();
    for (const Json& element : list) members.push_back(element.at(member));
    return members;
}

inline Json List(std::vector<Json> elements) {
    return elements;
}

/// A backend in a fresh folder, on a clock that the test moves.
class CloudFixture : public testing::Test {
protected:
    using enum Cloud::Status;
    using Query = Cloud::Query;

    static constexpr std::int64_t hour = 3600;
    static constexpr std::int64_t day = 24 * hour;

    /// A guest whose id and display name are both `name`.
    Client Player(const std::string& name) {
        Client client{&backend};
        client.SignInAsGuest(name);
        client.Save({{"displayName", name}});
        return client;
    }

    TempFolder folder;
    std::int64_t now = 1'700'000'000;
    Cloud::Backend backend{{.dataFolder = folder.Path(), .clock = [this] { return now; }}};
};
