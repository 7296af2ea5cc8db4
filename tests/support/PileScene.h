#pragma once

#include "app/Game.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "level/board/GameManager.h"
#include "level/states/StateManager.h"
#include "screens/home/StateBoosterSelection.h"
#include "support/TempFolder.h"

/// The game on a new data folder and a 540 x 960 screen, in a level whose pile the game itself pours: what a player
/// sees, for the tests and the benchmarks that stand on a pile.
class PileScene {
public:
    /// Its pile has 84 toys.
    static constexpr int FullLevel = 20;

    explicit PileScene(std::uint64_t seed = 1, int level = FullLevel)
        : game({.dataFolder = folder.Path(), .firstScene = "Main", .seed = seed, .size = glm::ivec2(540, 960)}) {
        Engine::Settings::SetInt("level", level);
        game.Launch();
        // The main scene is built in the first frame. Then, as a player does: from the home screen, once it has opened
        // what it opens, through the boosters' Play.
        app().Step();
        while (!IsHomeShown()) app().Step();
        app().Run(homeSeconds);
        StateManager::I().StateBoosterSelection->OnPlayClicked();
        if (!GameManager::I().IsSpawning()) throw std::runtime_error("The level did not begin to pour");
    }

    Engine::App& app() { return game.App(); }
    static Engine::Camera& Camera() { return *GameManager::I().CameraMain; }
    static const GameManager::Toys& Toys() { return GameManager::I().DragableObjects(); }

    /// A frame of the level: while the pile pours, two more toys leave the chute.
    void PourFrame() { app().Step(); }

    /// Runs the frames in which the chute swings into view, up to the first toy.
    void AwaitTheFirstToy() {
        while (!Falling()) PourFrame();
    }

    /// The whole pour, until the chute has gone and every toy sleeps. False when it still moves after that long.
    bool PourUntilAtRest(double seconds) {
        for (double waited = 0; waited < seconds; waited += Engine::App::FrameSeconds) {
            PourFrame();
            if (!GameManager::I().IsSpawning() && Engine::Physics::IsAtRest()) return true;
        }
        return false;
    }

private:
    static constexpr double homeSeconds = 2;

    static bool IsHomeShown() {
        const StateManager& screens = StateManager::I();
        return screens.CurrentStateName() == "Home" && !screens.IsBusy();
    }

    static bool Falling() {
        return std::ranges::any_of(Toys(),
                                   [](const GameManager::Toy& toy) { return toy->Owner().IsActiveInHierarchy(); });
    }

    TempFolder folder;
    Game game;
};
