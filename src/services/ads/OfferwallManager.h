#pragma once

#include "engine/tween/Tween.h"
#include "services/framework/SceneSingleton.h"

/// Keeps the offerwall connected, and moves what the player has earned there into PendingReward::Offerwall.
/// It outlives scene loads.
class OfferwallManager final : public AFramework::SceneSingleton<OfferwallManager> {
public:
    /// Switches the feature on, and connects.
    void Init();
    void InitSDK();

    /// Does nothing before the first connection.
    void ShowOfferwall();
    /// Does nothing while no video is ready.
    void ShowVideo();

    /// A balance above 0 raises onOWRewardAwardReady.
    void CheckNewBalance();
    /// Always ends in onOWRewardAwarded or onOWRewardAwardFailed. Ignored while a spend is under way; a spend whose
    /// answer was lost is asked for again first.
    void SpendAllBalance();
    /// The last balance above 0.
    int GetCurrentReward() const { return currencyToSpend; }

    Engine::Event<> onOWDismissed, onOWShow, onOWShowFailed;
    Engine::Event<> onOWRewardAwardReady, onOWRewardAwardProcessing, onOWRewardAwardFailed;
    /// With the coins, which are the player's whether or not anybody listens.
    Engine::Event<int> onOWRewardAwarded;

    std::string offerwallPlacementName = "offerwall_unit";
    bool sdkEnable = false;
    bool contentIsReadyForPlacement = false;

private:
    void Awake() override { Owner().KeepAcrossScenes(); }
    void Update() override;

    void ListenToContent();
    void ListenToCurrency();
    void OnConnected();
    void RequestVideo();
    void OnRequestSuccess(const std::string& placement);
    void OnRequestFailure(const std::string& placement, const std::string& error);
    void OnContentDismiss(const std::string& placement);
    void OnBalance(int balance);
    void SendSpend();
    void ForgetSpend();
    void OnSpent();
    void OnSpendFailure(const std::string& error);

    bool isInitalizing = false;
    bool hasPlacements = false;
    bool videoRequestFailed = false;
    /// Seconds since the connection was last checked.
    float currentTime = 0;
    int currencyToSpend = 0;
    /// Runs while a spend is under way.
    Engine::Tween spendTimeOut;
};
