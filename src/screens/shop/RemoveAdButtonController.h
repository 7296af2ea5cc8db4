#pragma once

#include "services/framework/SceneSingleton.h"

/// Hears when a screen with a remove-ads button comes up.
class RemoveAdButtonController final : public AFramework::SceneSingleton<RemoveAdButtonController> {
public:
    void EnterHome() {}
};
