#pragma once

#include "engine/Engine.h"

/// Loads the main scene behind the loading screen and decides when it takes over: after a second, and after at most
/// four more for the consent form and the remote configuration.
class SceneLoader final : public Engine::Component {
public:
    static constexpr float leastSeconds = 1;
    static constexpr float longestWaitSeconds = 4;

    void AcceptClicked();

    std::string sceneName = "Main";
    Engine::Handle<Engine::Object> firstSplashPanel;

private:
    void Start() override;
    Engine::Routine Load();
    static Engine::Routine WaitForScene();
    static Engine::Routine WaitForServices();
};

void LayOutLoading(Engine::Object& root);
