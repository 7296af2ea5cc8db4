#pragma once

#include "services/framework/SceneSingleton.h"

/// The wall of offers that pay coins.
class OfferwallManager final : public AFramework::SceneSingleton<OfferwallManager> {
public:
    /// Switches the feature on.
    void Init() { sdkEnable = true; }
    void ShowOfferwall() {}
    void ShowVideo() {}
    void CheckNewBalance() {}
    void SpendAllBalance() {}

    Engine::Event<> onOWDismissed, onOWShow, onOWShowFailed;
    Engine::Event<> onOWRewardAwardReady, onOWRewardAwardProcessing, onOWRewardAwardFailed;
    Engine::Event<int> onOWRewardAwarded;
    bool sdkEnable = false;
};
