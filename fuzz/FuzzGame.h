#pragma once

#include <optional>

#include "FuzzSupport.h"
#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Storage.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/sandbox/Sandboxes.h"

namespace Fuzz {

/// The log is silent, but for an exception that the engine caught, which no input may cause.
inline void ListenForFaults() {
    Engine::Log::SetListener([](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Fault) Fail(line);
    });
}

/// The engine in this process, with the cloud and every sandbox connected as the game has them, on a fresh folder.
/// An exception that the engine caught ends the run.
class Services {
public:
    explicit Services(Json remoteValues = Json::object()) {
        Engine::Log::SetEnabled(false);
        ListenForFaults();
        Reset();
        Engine::Storage::Open(Folder());
        Engine::WallClock::Simulate(Engine::DateTime::ParseIso("2024-03-10T12:00:00Z").value());
        cloud.emplace(Platform::CloudOptions{Folder(), "", std::move(remoteValues), true});
        answers = app.onFrame.Subscribe([this] { cloud->Pump(); });
        sandboxes.emplace();
    }
    ~Services() {
        sandboxes.reset();
        answers = {};
        cloud.reset();
        Engine::Storage::Close();
    }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    void Step(int frames = 1) {
        for (; frames > 0; --frames) app.Step();
    }
    /// Runs frames until the condition holds; a run that never gets there is a finding too.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 30) {
        for (double waited = 0; !condition(); waited += Engine::App::FrameSeconds) {
            Check(waited < seconds, "the game waits for ever");
            Step();
        }
    }

    Engine::App app;
    std::optional<Platform::CloudConnection> cloud;
    std::optional<Platform::Sandboxes> sandboxes;

private:
    Engine::Subscription answers;
};

}  // namespace Fuzz
