#pragma once

#include <cstddef>

/// Makes everything that is loaded by resource path known to the engine.
void RegisterTemplates();
/// The same for the scenes, by the names that --scene takes.
void RegisterScenes();

/// The first scene: the loading screen, and the services that last for the whole run.
void BuildLoadingScene();

/// Each call sets a little more of the main scene's art to be made in the background, and says how much has been.
class MainScenePreparation {
public:
    float operator()();

private:
    std::size_t toysWarmed = 0;
};

/// The game itself.
void BuildMainScene();
