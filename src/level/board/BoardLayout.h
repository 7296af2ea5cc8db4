#pragma once

#include "engine/core/Math.h"

/// Where the parts of a level stand on this screen, in canvas units from its centre. The board in space and the
/// interface over it are both built from this, so the pile stays clear of the holder and the top bar on any screen.
struct BoardPlan {
    static BoardPlan ForScreen();

    float topBarY = 0;
    /// The rim of the mat on which the pile lies.
    Engine::Box mat;
    float holderY = 0;
    float comboY = 0;
    /// The right one of the two booster buttons.
    Engine::Vec2 booster{0};
    float adBreakY = 0;
};

/// The camera, the table and all that stands on it, with the GameManager that runs them.
void BuildBoard();
