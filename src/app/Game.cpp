/*
 * Starts the game in two stages that must run in order. The constructor checks and opens what is
 * local: scenes, device facts, storage, problem notices and audio. Launch then connects the cloud
 * to the folder that Storage reports, registers the templates and asks for the first scene.
 */
#include "app/Game.h"

#include "app/ProblemNotice.h"
#include "app/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Storage.h"
#include "engine/system/Files.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/sandbox/Sandboxes.h"

using namespace Engine;

Game::Game(GameOptions chosen) : options(std::move(chosen)), app(options.seed) {
    RegisterScenes();
    // Checked before Storage::Open, so a mistyped --scene ends the run before the data folder is
    // opened.
    if (!Scene::Exists(options.firstScene)) throw std::runtime_error("There is no scene named " + options.firstScene);

    Device::Set(options.device);
    Storage::Open(options.dataFolder.empty() ? Files::DefaultDataFolder() : options.dataFolder);
    problems = Storage::Problems().Subscribe(ShowProblemNotice);
    Audio::Open(options.audible);
}

// Defined here because the header only forward-declares CloudConnection and Sandboxes, and
// unique_ptr needs their full types to delete them.
Game::~Game() = default;

void Game::Launch(std::optional<Json> remoteValues) {
    cloud = std::make_unique<Platform::CloudConnection>(Platform::CloudOptions{
        .dataFolder = Storage::Folder(),
        .serverUrl = options.cloudUrl,
        .remoteOverride = std::move(remoteValues),
        .isDeterministic = options.repeatable,
    });
    app.onFrame.Bind([this] { cloud->Pump(); });
    sandboxes = std::make_unique<Platform::Sandboxes>();

    RegisterTemplates();
    Scene::Load(options.firstScene);
}
