#pragma once

#include "engine/scene/Component.h"

/// For a platform that announces the return to the app by a call of its own. Elsewhere the level manager's pause
/// handling does this job, and a scene must drive only one of the two.
class SplashAdCallback final : public Engine::Component {
public:
    /// Counts a session and asks for an interstitial, unless it was the game that sent the player away.
    void DidEnterForeground();
};
