#pragma once

/// Makes everything that is loaded by resource path known to the engine.
void RegisterTemplates();
/// The same for the scenes, by the names that --scene takes.
void RegisterScenes();

/// The game itself.
void BuildMainScene();
