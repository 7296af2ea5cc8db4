#pragma once

#include "services/framework/SceneSingleton.h"

/// Plays one level from its start to its end.
class GameManager : public SceneSingleton<GameManager> {
public:
    /// The index of the level being played; a cleared level's until the next one starts.
    int currentLevel = 0;
};
