#pragma once

#include "engine/system/Screen.h"
#include "services/framework/SceneSingleton.h"

/// Shrinks its object on a screen narrower than 9:16, and sets the main camera's height to match.
class ScreenScale final : public SceneSingleton<ScreenScale> {
public:
    void InitScale();
    static bool IsTablet() { return Engine::Screen::IsTablet(); }

    /// At most 1.
    static inline float _ratioScale = 1;

private:
    void Awake() override;
};
