#pragma once

#include "platform/cloud/CloudConnection.h"
#include "platform/sandbox/Outcomes.h"
#include "platform/sandbox/Sandboxes.h"
#include "support/ScenePlay.h"

/// An empty scene with the cloud and every sandbox connected, as the game has them.
class ServicesPlay : public ScenePlay {
protected:
    ServicesPlay() { Connect(); }
    ~ServicesPlay() override { app.reset(); }

    /// Again, after a Restart or for other remote values.
    void Connect(Json remoteValues = Json::object()) {
        cloud.emplace(Platform::CloudOptions{folder.Path(), "", std::move(remoteValues), true});
        answers = app->onFrame.Subscribe([this] { cloud->Pump(); });
        sandboxes.emplace();
    }

    /// The analytics events that went to the sink since the last call, each as {sink, name, params}.
    std::vector<Json> TakeEvents(const std::string& sink = "cloud") { return std::exchange(events[sink], {}); }

    std::vector<std::string> TakeEventNames(const std::string& sink = "cloud") {
        std::vector<std::string> names;
        for (const Json& event : TakeEvents(sink)) names.push_back(event["name"]);
        return names;
    }

    std::optional<Platform::CloudConnection> cloud;
    std::optional<Platform::Sandboxes> sandboxes;

private:
    std::map<std::string, std::vector<Json>> events;
    Engine::Subscription answers;
    Engine::Subscription hearing = Platform::AnalyticsSandbox::Recorded().Subscribe(
        [this](const Json& event) { events[event["sink"]].push_back(event); });
};
