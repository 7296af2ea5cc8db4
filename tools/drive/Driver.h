#pragma once

#include "app/Game.h"
#include "drive/Arguments.h"
#include "drive/Hearing.h"
#include "engine/render/Renderer.h"
#include "engine/system/Surface.h"

/// Carries out the commands of docs/testing.md. It can do only what a finger and a device can.
class Driver {
public:
    explicit Driver(GameOptions options) : game(std::move(options)) {}

    /// Never throws: what goes wrong is in the answer.
    Json Answer(const std::string& line);
    void Quit();

private:
    enum class Stage { BeforeLaunch, Running, Ended };

    void CarryOut(const Json& command);

    void Set(Arguments arguments);
    void Get(Arguments arguments);
    void Remote(Arguments arguments);
    void Launch(Arguments arguments);
    void Wait(Arguments arguments);
    void See(Arguments arguments);
    void Tap(Arguments arguments);
    void Drag(Arguments arguments);
    void Wheel(Arguments arguments);
    void Back(Arguments arguments);
    void Type(Arguments arguments);
    void Key(Arguments arguments);
    void Online(Arguments arguments);
    void Foreground(Arguments arguments);
    void Skip(Arguments arguments);
    void Sandbox(Arguments arguments);
    void Heard(Arguments arguments);
    void Shot(Arguments arguments);

    void RunFrame();
    void MoveFinger(Engine::Vec2 pixel, bool held);

    std::optional<Engine::Surface> surface;
    Hearing hearing;
    Game game;
    std::optional<Engine::Renderer> renderer;
    std::optional<Json> remoteValues;
    Stage stage = Stage::BeforeLaunch;
    /// To the command in hand.
    Json answer;
};
