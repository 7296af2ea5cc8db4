#pragma once

#include "app/GameOptions.h"
#include "common/Json.h"
#include "engine/App.h"

namespace Platform {
class CloudConnection;
struct Sandboxes;
}  // namespace Platform

/// The whole game but for a window: the engine, its data folder, the outside services and the scenes.
class Game {
public:
    /// Opens the data folder, and runs no game code yet. Throws with a message for the player.
    explicit Game(GameOptions options);
    ~Game();

    /// Connects the outside services; the first scene is built in the next frame.
    /// `remoteValues` stand in for the cloud's whole remote configuration.
    void Launch(std::optional<Json> remoteValues = std::nullopt);

    Engine::App& App() { return app; }

private:
    GameOptions options;
    // These two outlive the objects, which may use them while they are destroyed.
    std::unique_ptr<Platform::CloudConnection> cloud;
    std::unique_ptr<Platform::Sandboxes> sandboxes;
    Engine::App app;
    Engine::Subscription problems;
};
