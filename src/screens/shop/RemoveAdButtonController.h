#pragma once

#include "services/framework/SceneSingleton.h"

/// Is told whenever a screen with a remove-ads button comes up. Those screens keep their own buttons right, so there is
/// nothing for it to do.
class RemoveAdButtonController final : public AFramework::SceneSingleton<RemoveAdButtonController> {
public:
    void EnterHome() {}
    void OnOpenSpecialOffer() {}
    void OnOpenShop() {}
};
