#pragma once

#include "app/GameOptions.h"
#include "common/Json.h"
#include "engine/App.h"

/// The whole game but for a window: the engine, its data folder, the outside services and the scenes.
class Game {
public:
    /// Opens the data folder, and runs no game code yet. Throws with a message for the player.
    explicit Game(GameOptions options);

    /// Connects the outside services; the first scene is built in the next frame.
    void Launch();

    Engine::App& App() { return app; }

private:
    GameOptions options;
    Engine::App app;
    Engine::Subscription problems;
};
