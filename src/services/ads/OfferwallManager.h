#pragma once

#include "services/framework/SceneSingleton.h"

/// The wall of offers that pay coins.
class OfferwallManager final : public AFramework::SceneSingleton<OfferwallManager> {
public:
    /// Switches the feature on.
    void Init() { sdkEnable = true; }

    bool sdkEnable = false;
};
